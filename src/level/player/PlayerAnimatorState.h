/*
 * Gives the arm animator's state names one spelling, so that code that starts a state and code
 * that asks for it use the same text; Player takes such names in AnimatorCrossFade and
 * IsAnimatorState.
 */
#pragma once

namespace stillpoint {

/// The states of the arm animator. The digit is the WeaponType.
struct PlayerAnimatorState {
    static constexpr const char* weapon_0_idle = "weapon_0_idle";
    static constexpr const char* weapon_0_attack_1 = "weapon_0_attack_1";
    static constexpr const char* weapon_0_attack_2 = "weapon_0_attack_2";
    static constexpr const char* weapon_1_idle = "weapon_1_idle";
    static constexpr const char* weapon_1_attack_1 = "weapon_1_attack_1";
    static constexpr const char* weapon_1_attack_2 = "weapon_1_attack_2";
    // WEAPON_1 is the one type here with both attack states and a throw.
    static constexpr const char* weapon_1_throw = "weapon_1_throw";
    static constexpr const char* weapon_2_idle = "weapon_2_idle";
    // Types 2 to 4 each have an idle and a shoot state, types 5 to 7 an idle and a throw.
    static constexpr const char* weapon_2_shoot = "weapon_2_shoot";
    static constexpr const char* weapon_3_idle = "weapon_3_idle";
    static constexpr const char* weapon_3_shoot = "weapon_3_shoot";
    static constexpr const char* weapon_4_idle = "weapon_4_idle";
    static constexpr const char* weapon_4_shoot = "weapon_4_shoot";
    static constexpr const char* weapon_5_idle = "weapon_5_idle";
    static constexpr const char* weapon_5_throw = "weapon_5_throw";
    static constexpr const char* weapon_6_idle = "weapon_6_idle";
    static constexpr const char* weapon_6_throw = "weapon_6_throw";
    static constexpr const char* weapon_7_idle = "weapon_7_idle";
    static constexpr const char* weapon_7_throw = "weapon_7_throw";
    // Type 7 alone has a second throw state.
    static constexpr const char* weapon_7_throw_1 = "weapon_7_throw_1";
};

} // namespace stillpoint
