#pragma once

#include <string_view>

// The kinds of layout entry that are more than the name of a template.
namespace stillpoint::kinds {

constexpr std::string_view kRole = "Role";
constexpr std::string_view kKnifeEnemy = "EnemyKnife";
constexpr std::string_view kGunEnemy = "EnemyGun";
constexpr std::string_view kBoss = "Girl";

constexpr bool IsWaveEnemy(std::string_view kind) {
    return kind == kKnifeEnemy || kind == kGunEnemy;
}

constexpr bool IsOpponent(std::string_view kind) {
    return IsWaveEnemy(kind) || kind == kBoss;
}

} // namespace stillpoint::kinds
