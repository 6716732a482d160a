/*
 * Plays the arm animations: AnimatorCrossFade starts a state and sets the animator's speed and the
 * arms' turn along with it, while the two queries read back which state is on and how far it has
 * come.
 */
#include "core/GameGlobal.h"
#include "engine/animation/Animator.h"
#include "level/player/Player.h"
#include "level/player/PlayerAnimatorState.h"
#include "level/weapons/WeaponManager.h"
#include "tables/GameData.h"

namespace stillpoint {
namespace {

constexpr float kFasterShootSpeed = 1.2f;
constexpr float kSpeedPerGrade = 0.1f;

/// How the arms are turned as a whole from each of these states on.
constexpr float kArmPitch = -3.5f;
constexpr std::pair<std::string_view, float> kArmYaws[] = {
    {PlayerAnimatorState::weapon_0_idle, 0},
    {PlayerAnimatorState::weapon_1_idle, 0},
    {PlayerAnimatorState::weapon_2_idle, 12},
    {PlayerAnimatorState::weapon_3_idle, 25},
};

} // namespace

void Player::AnimatorCrossFade(std::string_view name, float normalizedTransitionDuration) {
    mAnimator->CrossFade(name, normalizedTransitionDuration);

    // Assigned afresh at each cross-fade, so that grades do not pile up from call to call. With
    // the buff and a grade of 3, a weapon in the speed table plays at 1.2 + 3 * 0.1 = 1.5.
    mAnimator->Speed = PlayerBuff05 ? kFasterShootSpeed : 1;
    const std::string weapon = WeaponManager::instance->NowWeaponName();
    if (GameData::WeaponUpgradeSpeedUp.contains(weapon)) {
        mAnimator->Speed += kSpeedPerGrade * static_cast<float>(GameGlobal::instance->GetWeaponGrade(weapon));
    }

    // A state that is not in the table keeps the last turn: weapon_2_shoot after weapon_2_idle
    // stays at a yaw of 12.
    for (const auto& [state, yaw] : kArmYaws) {
        if (state == name) mAnimator->Owner().SetLocalEuler({kArmPitch, yaw, 0});
    }
}

bool Player::IsAnimatorState(std::string_view name) const {
    return mAnimator->IsInState(name);
}

float Player::AnimatorNormalizedTime() const {
    return mAnimator->NormalizedTime();
}

} // namespace stillpoint
