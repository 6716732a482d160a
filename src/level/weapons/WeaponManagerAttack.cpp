/*
 * Starts an attack with whatever is in hand and carries it through over the steps that follow.
 * Attack picks Punch, Swing or Fire, which set the animation and the speed-up. StepAttack then
 * does the delayed part as mTimer grows: it closes the hit boxes, or lets the held weapon shoot
 * through ShootHeld. They share mWeaponType, mIsAttack and mTimer, and Attack resets the timer so
 * that StepAttack counts from the start of the blow.
 */
#include "ads/GameEvent.h"
#include "core/AudioManager.h"
#include "level/LevelObjects.h"
#include "level/player/Player.h"
#include "level/player/PlayerAnimatorState.h"
#include "level/weapons/PlayerTrigger.h"
#include "level/weapons/Weapon.h"
#include "level/weapons/WeaponManager.h"

namespace stillpoint {
namespace {

using enum WeaponType;
using State = PlayerAnimatorState;

// Seconds of scaled time.
constexpr float kBlowSpeedUp = 0.3f;
constexpr float kShotSpeedUp = 0.1f;
constexpr float kPunchInterval = 0.3f;
constexpr float kBoxOpenTime = 1;
constexpr float kBurstInterval = 0.1f;

constexpr int kBurstShots = 3;

/// Null for a weapon that swings silently.
const char* SwingSound(int subId, bool odd) {
    if (subId == 0 || subId == 1) return odd ? "weapon_1_1" : "weapon_1_2";
    return subId == 2 ? "weapon_1_2_attack" : nullptr;
}

} // namespace

bool WeaponManager::CanAttack() const {
    const Player& player = *Player::instance;
    if (player.IsAnimatorState(GripOf(mWeaponType).IdleState)) return true;
    // A punch may cut the last one short.
    return mWeaponType == WEAPON_0 && mTimer > kPunchInterval &&
           (player.IsAnimatorState(State::weapon_0_attack_1) || player.IsAnimatorState(State::weapon_0_attack_2));
}

void WeaponManager::Attack() {
    if (!CanAttack()) return;

    mIsAttack = true;
    mTimer = 0;
    if (mWeaponType == WEAPON_0) {
        Punch();
    } else if (mWeaponType == WEAPON_1) {
        Swing();
    } else {
        Fire();
    }
}

// Animations alternate by two and sounds rotate by three, so the pairing repeats after six
// punches. The fourth punch has status 3: 3 % 2 is 1 for the second animation, and 3 % 3 is 0 for
// the first sound.
void WeaponManager::Punch() {
    constexpr const char* kSounds[] = {"weapon_0_1", "weapon_0_2", "weapon_0_3"};
    const bool first = mWeapon0Status % 2 == 0;
    Player::instance->AnimatorCrossFade(first ? State::weapon_0_attack_1 : State::weapon_0_attack_2, 0);
    AudioManager::instance->PlaySound(kSounds[mWeapon0Status % std::size(kSounds)], Owner().Position());

    auto& fist = *WeaponPosition0->Get<PlayerTrigger>();
    fist.OpenBox();
    fist.Active = true;
    mAttackSpeedUp = kBlowSpeedUp;
    ++mWeapon0Status;
}

void WeaponManager::Swing() {
    Weapon1Box->SetActive(true);
    auto& blade = *Weapon1Box->Get<PlayerTrigger>();
    blade.OpenBox();
    blade.Hit = false;
    mAttackSpeedUp = kBlowSpeedUp;

    // Counted up before use, unlike the punches: the first swing makes 1, which is odd and picks
    // the first animation.
    const bool odd = ++mAttackCount % 2 == 1;
    if (const char* sound = SwingSound(Held()->SubId, odd))
        AudioManager::instance->PlaySound(sound, Owner().Position());
    Player::instance->AnimatorCrossFade(odd ? State::weapon_1_attack_1 : State::weapon_1_attack_2, 0);
}

void WeaponManager::Fire() {
    Player::instance->AnimatorCrossFade(FireState(), 0);
    mCount = 0;
    mAttackSpeedUp = kShotSpeedUp;
    if (mWeaponType == WEAPON_2 && IsFirstLevel()) GameEvent::NoobFire();
}

const char* WeaponManager::FireState() const {
    switch (mWeaponType) {
        case WEAPON_2: return State::weapon_2_shoot;
        case WEAPON_3: return State::weapon_3_shoot;
        case WEAPON_4: return State::weapon_4_shoot;
        case WEAPON_5: return State::weapon_5_throw;
        case WEAPON_6: return State::weapon_6_throw;
        default:
            return IsReusable() && Held()->GetBulletAmount() >= 2 ? State::weapon_7_throw_1 : State::weapon_7_throw;
    }
}

void WeaponManager::StepAttack(float delta) {
    if (mWeaponType != WEAPON_0 && !Held()) return;

    mTimer += delta;
    if (mWeaponType <= WEAPON_1) {
        // Each new blow sets mTimer back to 0, so a quick row of punches keeps the box open until
        // a second after the last.
        if (mTimer < kBoxOpenTime) return;
        CloseFistBox();
        Weapon1Box->SetActive(false);
        mIsAttack = false;
    } else if (mWeaponType == WEAPON_3) {
        if (mTimer < kBurstInterval) return;
        ShootHeld();
        // The timer starts again from 0 and drops any excess, so one step fires one shot at most.
        // mCount goes 1, 2, 3, and 3 < 3 ends the burst.
        mTimer = 0;
        mIsAttack = ++mCount < kBurstShots;
    } else {
        ShootHeld();
        mIsAttack = false;
    }
}

void WeaponManager::ShootHeld() {
    Weapon& weapon = *Held();
    weapon.Shoot(Player::instance->SpawnPosition(), Player::instance->Eye().Rotation());

    const bool piecesLeft = mWeaponType == WEAPON_7 && IsReusable() && weapon.GetBulletAmount() > 0;
    if (!IsThrowable(mWeaponType) || piecesLeft) return;
    weapon.Owner().Destroy();
    // SlotOf looks up the type in hand, so the slot is emptied before SwitchWeapon changes to the
    // fists.
    SlotOf(mWeaponType) = nullptr;
    SwitchWeapon(WEAPON_0, false);
}

} // namespace stillpoint
