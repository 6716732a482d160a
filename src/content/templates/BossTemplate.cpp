#include "content/models/Boss.h"
#include "content/sounds/Sounds.h"
#include "content/templates/BossDisplay.h"
#include "content/templates/Parts.h"
#include "content/templates/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "level/Names.h"
#include "level/enemies/EnemyGirl.h"

namespace stillpoint::templates {
namespace {

/// She is heard all over the square, but from her side.
constexpr float kSpatialBlend = 0.5f;

} // namespace

void BuildBoss(Object& root) {
    const models::BossFigure figure = models::AddBoss(root);
    // One collider, so that one blow is one hit; and no rigid body, which a blast would throw across the square.
    Object& body = root.AddChild("Body", figure.Bounds.Center());
    body.Tag = tags::kBoss;
    body.Layer = layers::kEnemy;
    body.Add<HullCollider>(HullCollider::Cylinder(figure.Bounds.Size().x / 2, figure.Bounds.Size().y));

    auto& boss = root.Add<EnemyGirl>();
    boss.HeadModel = figure.HeadModel;
    boss.ParticleEffect = figure.LensEffect;
    boss.RayLineRenderer = figure.Ray;
    boss.FrontSight = figure.Marker;
    boss.FrontSightParticleEffect = figure.MarkerEffect;
    boss.HitEffect = EffectTemplate(models::Effect::BossHit);
    boss.DeadEffect = EffectTemplate(models::Effect::BossDeath);
    boss.Music = AddSound(root, sounds::kBossMusic, kSpatialBlend);
    boss.Alarm = AddSound(root, sounds::kBossAlarm, kSpatialBlend);
    boss.Rotate = AddSound(root, sounds::kBossRotate, kSpatialBlend);
    boss.RayAudioSource = AddSound(root, sounds::kBossRay, kSpatialBlend);
    AddBossDisplay(boss, figure.DisplayPosition);
}

} // namespace stillpoint::templates
