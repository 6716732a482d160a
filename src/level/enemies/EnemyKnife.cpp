/*
 * Moves a knife enemy between chase and attack, with mTimer as the clock of the attack. StepKnife
 * looks at the animator state first and at the distance second, so an attack goes on while its
 * state lasts, even if the player gets away. The agent carries the enemy during the chase and the
 * character controller moves it during the attack, so Chase switches the controller off and
 * StepKnifeAttack switches it on.
 */
#include "core/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Time.h"
#include "level/LevelObjects.h"
#include "level/enemies/Enemy.h"
#include "level/enemies/EnemyAnimatorState.h"
#include "level/player/Player.h"
#include "level/weapons/PlayerTrigger.h"

namespace stillpoint {
namespace {

/// An attack begins this near, and then keeps between the two distances below, at one unit a second.
constexpr float kAttackDistance = 3.5f;
constexpr float kFarthest = 2.5f;
constexpr float kNearest = 2.4f;
/// The scaled seconds of an attack between which the knife hurts.
constexpr float kStrikeFrom = 1.55f;
constexpr float kStrikeUntil = 1.65f;

} // namespace

void Enemy::StepKnife() {
    if (mAnimator->IsInState(EnemyAnimatorState::knife_attack)) {
        StepKnifeAttack();
    } else if (DistanceToPlayer() > kAttackDistance) {
        Chase();
    } else {
        BeginKnifeAttack();
    }
}

void Enemy::Chase() {
    const Vec3 target = Player::instance->Owner().Position();
    // A new path is requested when the player has moved, or after StopAgent has cleared the stored
    // target.
    if (mTargetPosition != target) {
        mAgent->IsStopped = false;
        mAgent->StoppingDistance = 0;
        mAgent->SetDestination(target);
        mTargetPosition = target;
        mCharacterController->SetEnabled(false);
    }

    if (!EnterState(EnemyAnimatorState::knife_run)) {
        if (!IsSoundOn()) {
            Footsteps->Stop();
        } else if (!Footsteps->IsPlaying()) {
            Footsteps->Play();
        }
        Footsteps->Pitch = AudioManager::instance->Pitch;
    }
    HideKnifeBox();
}

void Enemy::BeginKnifeAttack() {
    StopAgent();
    EnterState(EnemyAnimatorState::knife_attack);
    AudioManager::instance->PlaySound("enemy_jump", Owner().Position());
    AudioManager::instance->PlaySound("enemy_knife_attack");
    // The strike window is measured from here, so the clock must start at zero for each attack.
    mTimer = 0;
    HideKnifeBox();
    Footsteps->Stop();
}

void Enemy::StepKnifeAttack() {
    const float delta = Time::Get().Delta();
    mTimer += delta;
    if (mTimer > kStrikeUntil) {
        HideKnifeBox();
    } else if (mTimer > kStrikeFrom && mTimer < kStrikeUntil && Weapon1Box && !Weapon1Box->IsActive()) {
        Weapon1Box->SetActive(true);
        Weapon1Box->Get<PlayerTrigger>()->OpenBox();
        AudioManager::instance->PlaySound(++mAttackCount % 2 == 1 ? "weapon_1_1" : "weapon_1_2", Owner().Position());
    }

    FaceCamera();
    const float distance = DistanceToPlayer();
    // At 3.0 units the enemy steps closer, at 2.0 it backs off and at 2.45 it stands; the gap
    // between the limits keeps it from jittering around one distance.
    if (distance >= kNearest && distance <= kFarthest) return;
    mCharacterController->SetEnabled(true);
    mCharacterController->Move(Owner().Forward() * (distance > kFarthest ? delta : -delta));
}

void Enemy::StopAgent() {
    mAgent->SetDestination(Owner().Position());
    mAgent->IsStopped = true;
    // Clears the remaining speed, so that the agent does not glide on.
    mAgent->Velocity = {};
    // So that the chase sets off again even when the player has not moved since.
    mTargetPosition = {};
}

void Enemy::HideKnifeBox() {
    if (Weapon1Box) Weapon1Box->SetActive(false);
}

} // namespace stillpoint
