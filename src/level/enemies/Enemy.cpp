/*
 * Sets up an ordinary enemy and chooses, frame by frame, whether it is frozen, dead or alive.
 * OnFrame adds it to the player's EnemyCount once, then hands over to StepFrozen, StepDead or
 * StepAlive. StepAlive passes on by weapon type to the gun or knife step, and the helpers for
 * facing, distance, animator states and outline serve those steps. Once Dead has set mIsDead,
 * StepAlive no longer runs.
 */
#include "level/enemies/Enemy.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "level/Outline.h"
#include "level/enemies/EnemyAnimatorState.h"
#include "level/player/Player.h"
#include "level/tutorial/GameHelp.h"
#include "level/weapons/Weapon.h"

namespace stillpoint {
namespace {

/// Units a second.
constexpr float kFallSpeed = 20;
constexpr float kOutlineWidth = 0.7f;
constexpr float kStaggerFade = 0.1f;

const char* StaggerState(WeaponType type) {
    return type == WeaponType::WEAPON_3 ? EnemyAnimatorState::hit : EnemyAnimatorState::knife_hit;
}

} // namespace

void Enemy::_Init() {
    if (std::exchange(_IsInit, true)) return;

    mAnimator = Owner().Get<Animator>();
    mCharacterController = Owner().Get<CharacterController>();
    mAgent = Owner().Get<NavAgent>();
    mWeapon = WeaponHolder->GetInChildren<Weapon>();
    FaceCamera();
    if (const Object* armature = Owner().Find("Armature")) _SetRigidbody(*armature);
    // mIsOutlineShow starts as true, so this first call gets past the early return in SetOutline
    // and really clears the materials.
    SetOutline(false);
    Footsteps->Stop();
    mAgent->SetEnabled(false);
}

void Enemy::_SetRigidbody(const Object& t) {
    for (RigidBody* body : t.AllInChildren<RigidBody>()) body->Detection = CollisionDetection::ContinuousSpeculative;
}

void Enemy::OnFrame() {
    if (!std::exchange(mIsAddCount, true)) ++Player::instance->EnemyCount;
    // A pause freezes the dead too, but the walking part of the tutorial freezes the living alone,
    // so a corpse can still reach StepDead.
    if (Player::instance->GamePause || (GameHelp::IsWalking() && !mIsDead)) return StepFrozen();

    mAnimator->Speed = 1;
    if (mIsDead) {
        StepDead();
    } else {
        StepAlive();
    }
}

void Enemy::StepFrozen() {
    if (mAgent->IsEnabled()) StopAgent();
    // A dead enemy keeps its animator speed, so a pause does not halt its death animation here.
    if (!mIsDead) mAnimator->Speed = 0;
    Footsteps->Stop();
}

void Enemy::StepAlive() {
    SetOutline(Player::instance->LookEnemy == Owner());
    if (Type == WeaponType::WEAPON_1) mAgent->SetEnabled(true);
    // A staggered enemy neither attacks nor chases, and the fall below waits as well.
    if (mAnimator->IsInState(StaggerState(Type))) return;

    if (Type == WeaponType::WEAPON_3) StepGun();
    if (Type == WeaponType::WEAPON_1) StepKnife();
    if (!mCharacterController->LastCollisions().OnlyBelow()) {
        mCharacterController->Move(-kUp * kFallSpeed * Time::Get().Delta());
    }
}

void Enemy::Hit() {
    // From 3 points, the first two punches leave 2 and 1 and stagger the enemy; the third leaves 0
    // and plays nothing, since a death animation is to follow.
    if (--mHP > 0) mAnimator->CrossFade(StaggerState(Type), kStaggerFade);
}

void Enemy::FaceCamera() {
    const Vec3 position = Owner().Position();
    Owner().LookAt(position + Flat(Player::instance->Eye().Position() - position));
}

float Enemy::DistanceToPlayer() const {
    return Distance(Player::instance->Owner().Position(), Owner().Position());
}

bool Enemy::EnterState(const char* state) {
    if (mAnimator->IsInState(state)) return false;
    mAnimator->CrossFade(state, 0);
    return true;
}

void Enemy::SetOutline(bool show) {
    if (std::exchange(mIsOutlineShow, show) == show) return;
    for (const Ref<Object>& model :
         {BodyHeadModel, BodyLeftHandModel, BodyRightHandModel, BodyLeftLegModel, BodyRightLegModel, BodyTrunkModel}) {
        SetBodyOutline(model.Get(), show);
    }
}

void Enemy::SetBodyOutline(const Object* obj, bool show) const {
    Material* outline = FindOutline(obj, OutlineIndex(EType));
    if (!outline) return;
    SetOutlineWidth(*outline, show ? kOutlineWidth : 0);
    ShowOutline(*outline, show);
}

} // namespace stillpoint
