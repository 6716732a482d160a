/*
 * Holds the animator state names as constants, so that the code that starts a state with CrossFade
 * and the code that asks for it with IsInState use the same text. A value that Enemy plays has to
 * match the name of a state in the animator.
 */
#pragma once

namespace stillpoint {

/// State names of the enemy animators. An animator needs only those that Enemy plays.
struct EnemyAnimatorState {
    static constexpr const char* aim = "aim";
    static constexpr const char* sprint_running = "sprint_running";
    static constexpr const char* run = "run";
    static constexpr const char* move_forward = "move_forward";
    static constexpr const char* move_left = "move_left";
    static constexpr const char* move_right = "move_right";
    static constexpr const char* move_back = "move_back";
    // Dead plays this one unless the hit was a head shot, which plays dead_3.
    static constexpr const char* dead_1 = "dead_1";
    static constexpr const char* dead_2 = "dead_2";
    static constexpr const char* dead_3 = "dead_3";
    static constexpr const char* dead_4 = "dead_4";
    static constexpr const char* squat_down = "squat_down";
    static constexpr const char* squatting = "squatting";
    static constexpr const char* take_off = "take_off";
    static constexpr const char* air_flight = "air_flight";
    static constexpr const char* drop = "drop";
    static constexpr const char* jump_attack = "jump_attack";
    static constexpr const char* shoot = "shoot";
    static constexpr const char* knife_run = "knife_run";
    static constexpr const char* knife_attack = "knife_attack";
    static constexpr const char* knife_attack_end = "knife_attack_end";
    // The stagger after a punch for types other than WEAPON_3, which plays hit.
    static constexpr const char* knife_hit = "knife_hit";
    static constexpr const char* hit = "hit";
};

} // namespace stillpoint
