/*
 * Sets off barrels in chains. Trigger deactivates a barrel and hands each collider in reach to
 * Blast, which kills enemies, calls Trigger for further barrels and pushes loose bodies. The list
 * of barrels that have gone off ends this recursion.
 */
#include "level/enemies/Boom.h"

#include <utility>

#include "core/AudioManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "level/LevelObjects.h"
#include "level/Names.h"
#include "level/enemies/Enemy.h"

namespace stillpoint {
namespace {

constexpr float kBlastRadius = 6;
/// The push on what the blast reaches.
constexpr float kPushForce = 10;
constexpr float kPushFalloff = 15;
constexpr float kPushLift = 2;

} // namespace

void Boom::_Init() {
    if (std::exchange(_IsInit, true)) return;
    instance = this;
}

void Boom::Trigger(Object& obj) {
    const Vec3 center = obj.Position();
    // Before the sweep, so that a neighbour going off within it finds this barrel already listed.
    mSkipObject.emplace_back(obj);
    obj.SetActive(false);
    AudioManager::instance->PlaySound("boom", 1, center);
    VibrateIfOn();

    const LayerMask reached{layers::kEnemy, layers::kDestructible, layers::kBoom};
    for (Collider* collider : Physics::Get().OverlapSphere(center, kBlastRadius, reached)) Blast(*collider, center);

    if (!BoomParticlePrefab) return;
    if (auto* particles = CreateListed(BoomParticlePrefab, center).Get<ParticleSystem>()) particles->Play();
}

void Boom::Blast(Collider& collider, Vec3 center) {
    Object& object = collider.Owner();
    // The boss shares the enemies' layer but has another tag, so a blast does not kill it here.
    if (object.Tag == tags::kEnemy) {
        // Runs for each hit part in reach, so one blast can call Dead several times for an enemy.
        if (auto* enemy = object.GetInParents<Enemy>()) enemy->Dead(&object, true, center, "boom");
    } else if (object.Tag == tags::kBarrel) {
        if (std::ranges::count(mSkipObject, Ref<Object>(object)) == 0) Trigger(object);
    } else if (RigidBody* body = collider.AttachedBody()) {
        // A kinematic body would not answer to the impulse.
        body->SetKinematic(false);
        body->AddExplosionImpulse(kPushForce, center, kPushFalloff, kPushLift);
    }
}

} // namespace stillpoint
