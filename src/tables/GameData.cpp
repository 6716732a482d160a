/*
 * Defines the economy's fixed tables, tied together by item keys: WeaponCoin and
 * WeaponUpgradePrice list the same 16 weapons. The maps and sets are filled during start-up, so
 * initialisers of globals in other source files must not rely on them.
 */
#include "tables/GameData.h"

namespace stillpoint {

const std::map<std::string, int> GameData::WeaponCoin = {
    {"Weapon0", 0},  {"Weapon1_1", 10},  {"Weapon1", 25},   {"Weapon1_2", 60}, {"Weapon2", 30},   {"Weapon3", 40},
    {"Weapon4", 45}, {"Weapon2_1", 100}, {"Weapon7_1", 15}, {"Weapon7_2", 15}, {"Weapon7_3", 15}, {"Weapon7_4", 15},
    {"Weapon7", 20}, {"Weapon7_5", 35},  {"Weapon7_6", 40}, {"Weapon7_7", 40},
};

// Indices count from 0, so levels[3] is the fourth level, the one trial that needs no ad. Levels
// not named here offer nothing, and no level has both a trial and an unlock.
const std::array<TrailUnlockWeapon, 36> GameData::MainTrailUnlockWeapon = [] {
    std::array<TrailUnlockWeapon, 36> levels;
    levels[3] = {.TrailName = "Weapon2_1", .TrailFree = true};
    levels[6].TrailName = "Weapon4";
    for (const int index : {9, 20, 26, 32}) levels[index].TrailName = "Weapon2_1";
    for (const int index : {11, 14, 17, 23, 30}) levels[index].TrailName = "Weapon1_2";

    levels[4].UnlockName = "Weapon7_7";
    levels[7].UnlockName = "Weapon7_1";
    levels[10].UnlockName = "Weapon1";
    levels[13].UnlockName = "Weapon2";
    levels[16].UnlockName = "Weapon7";
    return levels;
}();

// Three entries shorter than MainTrailUnlockWeapon, so an index valid there can be out of range
// here. The braces on prices matter: they zero the levels that are not set.
const std::array<int, 33> GameData::MainLevelUnlockPrice = [] {
    std::array<int, 33> prices{};
    prices[14] = 7500;
    prices[17] = 10000;
    prices[25] = 15000;
    prices[30] = 20000;
    return prices;
}();

const std::array<std::string, 2> GameData::BlindBoxUnlock = {"Weapon1_2", "Weapon2_1"};

const std::map<std::string, int> GameData::CoinUnlockItem = {
    {"Weapon1_1", 3500}, {"Weapon3", 8000}, {"Weapon4", 10000}, {"Weapon7_5", 5000},
    {"Weapon7_6", 7000}, {"Avater2", 1000}, {"Avater3", 10000}, {"Avater4", 15000},
    {"Avater5", 100},    {"Effect1", 5000}, {"Effect2", 10000},
};

// For example, Weapon3 pays 200 + 3 * 120 = 560 for the upgrade from level 3.
const std::map<std::string, UpgradePrice> GameData::WeaponUpgradePrice = {
    {"Weapon0", {0, 0, 0}},        {"Weapon1_1", {50, 50, 15}},   {"Weapon1", {100, 60, 15}},
    {"Weapon1_2", {300, 150, 15}}, {"Weapon2", {150, 100, 30}},   {"Weapon3", {200, 120, 30}},
    {"Weapon4", {300, 130, 30}},   {"Weapon2_1", {350, 150, 30}}, {"Weapon7_1", {100, 60, 30}},
    {"Weapon7_2", {100, 60, 30}},  {"Weapon7_3", {100, 60, 30}},  {"Weapon7_4", {100, 60, 30}},
    {"Weapon7", {150, 70, 30}},    {"Weapon7_5", {200, 80, 30}},  {"Weapon7_6", {180, 90, 30}},
    {"Weapon7_7", {180, 90, 30}},
};

const std::set<std::string> GameData::WeaponUpgradeSpeedUp = {"Weapon1_1", "Weapon1", "Weapon1_2"};

// Shares no weapon with WeaponUpgradeSpeedUp. Weapon0, Weapon7, Weapon7_5, Weapon7_6 and Weapon7_7
// are in neither set.
const std::set<std::string> GameData::WeaponUpgradeBulletAmount = {
    "Weapon2", "Weapon3", "Weapon4", "Weapon2_1", "Weapon7_1", "Weapon7_2", "Weapon7_3", "Weapon7_4",
};

// These are level numbers from 1, unlike the array indices above: the first branch level needs
// main level 4, which has index 3.
const std::array<int, 6> GameData::UnlockBranchLevel = {4, 7, 11, 14, 17, 19};

} // namespace stillpoint
