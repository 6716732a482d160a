/*
 * Moves a shot forward frame by frame, and ends it by range or by what it touches. Init gives it
 * its speed, range and side, and the side later picks which contact rules apply. Hits are handed
 * on to the player, enemy, boss or barrel code, and then End leaves an effect and destroys the
 * object.
 */
#include "level/weapons/BulletMovement.h"

#include <utility>

#include "core/GameGlobal.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "level/LevelObjects.h"
#include "level/Names.h"
#include "level/enemies/Boom.h"
#include "level/enemies/Enemy.h"
#include "level/enemies/EnemyGirl.h"
#include "level/player/Player.h"

namespace stillpoint {
namespace {

/// Degrees a second.
constexpr float kThrownSpin = 1000;

} // namespace

void BulletMovement::Init(float speed, float distance, Vec3 position, std::string weaponName, bool isEnemy) {
    mSpeed = speed;
    mDistance = distance;
    mPosition = position;
    mWeaponName = std::move(weaponName);
    mEnemy = isEnemy;
    mIsInit = true;
    PlayerLook->SetActive(!isEnemy);
    EnemyLook->SetActive(isEnemy);
}

void BulletMovement::_Init() {
    if (std::exchange(_IsInit, true)) return;
    mRigidbody = Owner().Get<RigidBody>();
    mPosition = Owner().Position();
}

void BulletMovement::OnFrame() {
    if (Player::instance->GamePause) return;

    const float delta = Time::Get().Delta();
    // The spin goes to the model, since the flight below follows the object's own forward
    // direction.
    if (Type == WeaponType::WEAPON_7) Model->Rotate({0, kThrownSpin * delta, 0});
    // Out of range is judged before the move, so that physics gets to sweep the last stretch too.
    if (mIsInit && Distance(mPosition, Owner().Position()) > mDistance) return Owner().Destroy();
    Object& body = mRigidbody->Owner();
    body.SetPosition(body.Position() + body.Forward() * mSpeed * delta);
}

void BulletMovement::OnContact(Collider& other) {
    Object& touched = other.Owner();
    // Weapons and enemy boxes do not stop a shot of either side.
    if (touched.Tag == tags::kWeapon || touched.Tag == tags::kEnemyBox) return;

    if (mEnemy) {
        ContactOfEnemyShot(touched);
    } else {
        ContactOfPlayerShot(touched);
    }
}

void BulletMovement::ContactOfEnemyShot(const Object& touched) {
    // A boss lets an enemy shot fly on, while enemies and barrels swallow it with no effect shown.
    if (touched.Tag == tags::kBoss) return;
    if (touched.Tag == tags::kEnemy || touched.Tag == tags::kBarrel) return Owner().Destroy();

    if (touched.Tag == tags::kPlayer) Player::instance->Hit();
    End(HitParticlePrefab);
}

void BulletMovement::ContactOfPlayerShot(Object& touched) {
    if (touched.Tag == tags::kEnemy) {
        // The tagged object may be one part of an enemy, so the Enemy component is looked up
        // through its parents.
        if (auto* enemy = touched.GetInParents<Enemy>()) enemy->Dead(&touched, true, Owner().Position(), mWeaponName);
        return End(HitHeadParticlePrefab);
    }

    if (touched.Tag == tags::kBarrel) {
        Boom::instance->Trigger(touched);
    } else if (touched.Tag == tags::kBoss) {
        if (auto* boss = touched.GetInParents<EnemyGirl>()) boss->Hit(Owner().Position(), mWeaponName);
    }
    End(HitParticlePrefab);
}

void BulletMovement::End(const Template& effect) {
    const Vec3 position = Owner().Position();
    const Quat rotation = Owner().Rotation();
    // The selected effect comes first; the shot's own is the fallback, and an empty template shows
    // nothing.
    if (!GameGlobal::instance->CreateSelectedEffect(position, rotation) && effect) {
        CreateListed(effect, position, rotation);
    }
    Owner().Destroy();
}

} // namespace stillpoint
