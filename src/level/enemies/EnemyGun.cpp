/*
 * Steps a gun enemy that stands facing the player: it aims for one second, fires three shots 0.2
 * seconds apart and aims again. The time counts in scaled seconds, and a frame that has to enter
 * the aim or shoot state adds none.
 */
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "level/enemies/Enemy.h"
#include "level/enemies/EnemyAnimatorState.h"
#include "level/player/Player.h"
#include "level/weapons/Weapon.h"

namespace stillpoint {
namespace {

constexpr float kRange = 20;
/// Seconds of scaled time.
constexpr float kAimTime = 1;
constexpr float kShotInterval = 0.2f;
constexpr int kBurstShots = 3;

} // namespace

void Enemy::StepGun() {
    Footsteps->Stop();
    FaceCamera();

    const float delta = Time::Get().Delta();
    if (DistanceToPlayer() > kRange) {
        EnterState(EnemyAnimatorState::aim);
        // Out of range the aim starts afresh, but mCount is kept: after two shots of a burst, the
        // next one has a single shot left.
        mAimTime = kAimTime;
    } else if (mAimTime > 0) {
        if (!EnterState(EnemyAnimatorState::aim)) mAimTime -= delta;
    } else if (!EnterState(EnemyAnimatorState::shoot)) {
        mTimer += delta;
        if (mTimer < kShotInterval) return;
        Shoot();
        mTimer = 0;
        if (++mCount < kBurstShots) return;
        mAimTime = kAimTime;
        mCount = 0;
    }
}

void Enemy::Shoot() {
    if (mIsDead || !mWeapon) return;
    const Vec3 muzzle = Owner().GetInChildren<ParticleSystem>()->Owner().Position();
    mWeapon->ShootByEnemy(muzzle, LookRotation(Player::instance->Owner().Position() - muzzle));
}

} // namespace stillpoint
