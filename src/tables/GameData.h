#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace stillpoint {

/// What a main level offers.
struct TrailUnlockWeapon {
    /// Offered as a trial when the level starts.
    std::optional<std::string> TrailName;
    /// Owned after the first win.
    std::optional<std::string> UnlockName;
    /// The trial needs no ad.
    bool TrailFree = false;
};

/// The upgrade from level L costs Base + L * Step.
struct UpgradePrice {
    int Base = 0;
    int Step = 0;
    int MaxLevel = 0;
};

/// A made-up rival in the ranking. Trim both texts before use.
struct Competitor {
    std::string_view Country;
    std::string_view Name;
};

struct CountryEntry {
    /// Also names the flag, "Images/Country/" + Code.
    std::string_view Code;
    std::string_view Name;
};

/// The fixed numbers of the economy. Maps go by item key, level arrays by the level's index from 0.
struct GameData {
    /// Coins for a kill with the weapon, on top of the kill's own. Every weapon is listed.
    static const std::map<std::string, int> WeaponCoin;
    static const std::array<TrailUnlockWeapon, 36> MainTrailUnlockWeapon;
    /// 0 for a level that costs nothing.
    static const std::array<int, 33> MainLevelUnlockPrice;
    /// The weapons that blind boxes unlock, in order.
    static const std::array<std::string, 2> BlindBoxUnlock;
    /// Prices of the items that coins can buy.
    static const std::map<std::string, int> CoinUnlockItem;
    static const std::map<std::string, UpgradePrice> WeaponUpgradePrice;
    /// Weapons whose upgrades raise the attack speed.
    static const std::set<std::string> WeaponUpgradeSpeedUp;
    /// Weapons whose upgrades raise the number of bullets or thrown pieces.
    static const std::set<std::string> WeaponUpgradeBulletAmount;
    /// The main level, from 1, that must be reached before each branch level opens.
    static const std::array<int, 6> UnlockBranchLevel;
    /// The competitors' base survival times in milliseconds, highest first.
    static const std::array<std::int64_t, 20> InitTimeList;
    static const std::array<Competitor, 146> PlayerNames;
    static const std::array<CountryEntry, 11> CountryList;
};

} // namespace stillpoint
