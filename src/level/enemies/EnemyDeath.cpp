/*
 * Turns a live enemy into a corpse and then clears it away. Dead runs at the moment of the hit: it
 * pays the coins, breaks off a limb, starts the death animation, releases the weapon and updates
 * the counters. StepDead follows on the next frame that is not paused, shuts down what the living
 * enemy used and starts the removal timer. mIsDead and mIsRemovalDue let each half run a single
 * time.
 */
#include <cctype>
#include <utility>

#include "core/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "level/LevelObjects.h"
#include "level/Names.h"
#include "level/enemies/Enemy.h"
#include "level/enemies/EnemyAnimatorState.h"
#include "level/hud/HUDCanvas.h"
#include "level/player/Player.h"
#include "level/weapons/Weapon.h"

namespace stillpoint {
namespace {

/// Seconds of scaled time.
constexpr float kCorpseTime = 3;
constexpr float kDeathFade = 0.1f;
constexpr float kBreakForce = 15;
constexpr float kBreakRadius = 10;

bool IsHead(const Object& part) {
    std::string name = part.Name;
    // The cast to unsigned char is needed because tolower is undefined for negative char values
    // other than EOF.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name.find("head") != std::string::npos;
}

} // namespace

bool Enemy::Dead(const Object* obj, bool isBreakDown, Vec3 bulletPositon, const std::string& weaponName) {
    // A second hit on the same enemy stops here, so coins, kill count and EnemyCount change once
    // per enemy.
    if (std::exchange(mIsDead, true)) return false;

    Player& player = *Player::instance;
    player.AddKillCoin();
    player.AddWeaponCoin(weaponName);
    if (isBreakDown && obj) BreakOff(*obj, bulletPositon);

    // Without a hit part the kill counts as a body shot: dead_1 and ShowKill2.
    const bool headShot = obj && IsHead(*obj);
    mAnimator->CrossFade(headShot ? EnemyAnimatorState::dead_3 : EnemyAnimatorState::dead_1, kDeathFade);
    if (headShot) {
        HUDCanvas::instance->ShowKill1();
        AudioManager::instance->PlaySound("head_shot");
    } else {
        HUDCanvas::instance->ShowKill2();
    }

    if (mWeapon) {
        mWeapon->Release();
        KeepListed(mWeapon->Owner());
    }
    --player.EnemyCount;
    ++player.KillCount;
    HUDCanvas::instance->HitEnemy();

    if (Object* armature = Owner().Find("Armature")) armature->SetActive(false);
    Owner().Layer = layers::kEnemyBody;
    for (Object* child : Owner().Children()) child->Layer = layers::kEnemyBody;
    AudioManager::instance->PlaySound("enemy_dead", Owner().Position());
    return headShot;
}

void Enemy::BreakOff(const Object& hit, Vec3 powerPosition) {
    const struct {
        Ref<Object> Part, Model;
        const Template& Severed;
    } limbs[] = {
        {BodyHead, BodyHeadModel, BodyHeadPrefab},
        {BodyLeftHand, BodyLeftHandModel, BodyLeftHandPrefab},
        {BodyRightHand, BodyRightHandModel, BodyRightHandPrefab},
        {BodyLeftLeg, BodyLeftLegModel, BodyLeftLegPrefab},
        {BodyRightLeg, BodyRightLegModel, BodyRightLegPrefab},
    };
    for (const auto& limb : limbs) {
        // Parts are matched by name, not by identity, so the five names must differ. The trunk is
        // not in the table; a hit there breaks nothing off.
        if (limb.Part->Name != hit.Name) continue;
        limb.Model->SetActive(false);
        return CreateBodyPrefab(limb.Severed, *limb.Part, powerPosition);
    }
}

void Enemy::CreateBodyPrefab(const Template& prefab, const Object& part, Vec3 powerPosition) {
    Object& severed = CreateListed(prefab, part.Position(), part.Rotation());
    severed.SetParent(&Owner());
    for (RigidBody* body : severed.AllInChildren<RigidBody>()) {
        body->SetKinematic(false);
        body->Smoothing = Interpolation::Interpolate;
        // The push spreads from powerPosition, which is the bullet's position, so the severed
        // piece flies away from the shot.
        body->AddExplosionImpulse(kBreakForce, powerPosition, kBreakRadius, 0);
    }
}

void Enemy::StepDead() {
    if (std::exchange(mIsRemovalDue, true)) return;

    HideKnifeBox();
    EnemyBox->SetActive(false);
    SetOutline(false);
    StopAgent();
    Footsteps->Stop();
    mCharacterController->SetEnabled(false);
    // The time runs from this step and not from Dead, so a pause right after the kill delays the
    // removal.
    CallLater(kCorpseTime, &Enemy::_DestroySelf);
}

} // namespace stillpoint
