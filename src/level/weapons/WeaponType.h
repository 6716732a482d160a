#pragma once

namespace stillpoint {

enum class WeaponType {
    WEAPON_0, ///< Bare fists.
    WEAPON_1, ///< Melee weapon.
    WEAPON_2, ///< Pistol.
    WEAPON_3, ///< Rifle.
    WEAPON_4, ///< Shotgun.
    WEAPON_5, ///< One-use throwable.
    WEAPON_6, ///< One-use throwable with a grip of its own.
    WEAPON_7, ///< Throwing weapon.
};

constexpr int kWeaponTypeCount = 8;

constexpr bool IsGun(WeaponType type) {
    return type >= WeaponType::WEAPON_2 && type <= WeaponType::WEAPON_4;
}

/// Thrown by the attack button, and used up by that.
constexpr bool IsThrowable(WeaponType type) {
    return type >= WeaponType::WEAPON_5;
}

} // namespace stillpoint
