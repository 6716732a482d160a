/*
 * Checks the game's tables against each other, so that an entry which names a missing text, price
 * or flag fails here with its key or name.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Language.h"
#include "tables/GameData.h"

namespace stillpoint {
namespace {

TEST(Tables, EveryLevelAndItemThatTheyNameHasItsTextAndPrices) {
    // Levels 0 to 32 need a text and 33 must have none, so adding a level text means raising this
    // bound.
    for (int k = 0; k <= 33; ++k) EXPECT_EQ(Language::Get("main_level_" + std::to_string(k)).empty(), k == 33) << k;
    for (const auto& [item, price] : GameData::CoinUnlockItem) EXPECT_NE(Language::Get(item + "_name"), "") << item;
    for (const auto& [weapon, coins] : GameData::WeaponCoin) {
        EXPECT_NE(Language::Get(weapon + "_name"), "") << weapon;
        EXPECT_TRUE(GameData::WeaponUpgradePrice.contains(weapon)) << weapon;
    }
    for (const TrailUnlockWeapon& level : GameData::MainTrailUnlockWeapon) {
        for (const auto& weapon : {level.TrailName, level.UnlockName}) {
            EXPECT_TRUE(!weapon || GameData::WeaponCoin.contains(*weapon)) << *weapon;
        }
    }
}

TEST(Tables, EveryCompetitorHasAFlagAndANameThatFitsARow) {
    for (const auto& [country, name] : GameData::PlayerNames) {
        EXPECT_EQ(std::ranges::count(GameData::CountryList, country.substr(0, 2), &CountryEntry::Code), 1) << name;
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "é", two bytes long,
        // counts as one letter.
        const auto letters = std::ranges::count_if(name, [](char byte) { return (byte & 0xC0) != 0x80; });
        EXPECT_TRUE(letters >= 2 && letters <= 17) << name;
        EXPECT_EQ(name.find_first_of(":,"), name.npos) << name;
    }
}

} // namespace
} // namespace stillpoint
