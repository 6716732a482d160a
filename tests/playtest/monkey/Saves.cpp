#include "playtest/monkey/Saves.h"

#include <fmt/core.h>

#include "core/StoreKeys.h"
#include "levels/main/MainLevelData.h"
#include "menus/Items.h"
#include "tables/GameData.h"

namespace stillpoint::playtest {
namespace {

constexpr int kLevels = std::tuple_size_v<decltype(GameData::MainLevelUnlockPrice)>;
constexpr int kRatingLevels[] = {7, 12};
constexpr int kBoxesBeforeWeapon = 19;
constexpr int kPurses[] = {0, 40, 4'000, 30'000, 500'000};

/// A player whose next main level is `level`, with the prizes of the levels before it.
StartingSave AtLevel(int level, int coins) {
    std::string owned;
    for (int index = 0; index < level - 1; ++index) {
        if (const auto& prize = GameData::MainTrailUnlockWeapon.at(index).UnlockName) owned += ':' + *prize;
    }
    return {fmt::format("level {} with {} coins", level, coins),
            {{kUnlockMainLevelKey, level},
             {"GameCoin", std::to_string(coins)},
             {"UnlockItemData", owned},
             {kMenuHelp1DoneKey, 1},
             {kMenuHelp2DoneKey, 1}}};
}

/// With its level paid for if it has a price, so that play gets into that level's arena; another save stands before
/// the price.
StartingSave Paid(StartingSave save) {
    const int index = std::get<int>(save.Values[kUnlockMainLevelKey]) - 1;
    if (index < kLevels && GameData::MainLevelUnlockPrice[index] > 0) {
        save.Values["MainLevelUnlock_" + std::to_string(index)] = 1;
        save.Description += " and the level paid for";
    }
    return save;
}

/// Counts from 1. Levels in arenas that have not been played in come first.
template <class Fits>
int LevelThat(Chance& chance, const PlayedArenas& played, Fits fitsIndex) {
    std::vector<int> levels, unplayed;
    for (int index = 0; index < kLevels; ++index) {
        if (!fitsIndex(index)) continue;
        levels.push_back(index + 1);
        if (!played.contains(std::string(MainLevelData::Data()[index].Scene))) unplayed.push_back(index + 1);
    }
    return chance.Pick(unplayed.empty() ? levels : unplayed);
}

StartingSave Fresh(Chance&, const PlayedArenas&) {
    return {"a fresh save", {}};
}

StartingSave BeforeSecondTutorial(Chance& chance, const PlayedArenas&) {
    StartingSave save = AtLevel(*RewardLevelOf(FirstRewardWeapon()) + 2, chance.Pick(kPurses));
    save.Values.erase(kMenuHelp2DoneKey);
    return save;
}

StartingSave BeforeRating(Chance& chance, const PlayedArenas&) {
    return AtLevel(chance.Pick(kRatingLevels), chance.Pick(kPurses));
}

StartingSave BeforePricedLevel(Chance& chance, const PlayedArenas& played) {
    const int level = LevelThat(chance, played, [](int index) { return GameData::MainLevelUnlockPrice[index] > 0; });
    return AtLevel(level, GameData::MainLevelUnlockPrice[level - 1] - chance.Int(1, 300));
}

StartingSave BeforeMode(Chance& chance, const PlayedArenas& played, std::string_view mode) {
    const auto hasMode = [&](int index) { return MainLevelData::Data()[index].SceneMode.starts_with(mode); };
    const int level = LevelThat(chance, played, hasMode);
    StartingSave save = Paid(AtLevel(level, chance.Pick(kPurses)));
    save.Values["BlindBoxSchedule"] = kBoxesBeforeWeapon;
    return save;
}

/// Owns, has upgraded and has selected things at random.
StartingSave Veteran(Chance& chance, int level) {
    StartingSave save = Paid(AtLevel(level, chance.Pick(kPurses)));
    auto& owned = std::get<std::string>(save.Values["UnlockItemData"]);
    std::vector<std::string> weapons(GameData::BlindBoxUnlock.begin(), GameData::BlindBoxUnlock.end());
    for (const auto& [item, price] : GameData::CoinUnlockItem) {
        if (item.starts_with("Weapon")) {
            weapons.push_back(item);
        } else if (chance.OneIn(2)) {
            owned += ':' + item;
            save.Values[item.starts_with("Effect") ? "SelectedEffectItemData" : "SelectedAvaterItemData"] = ':' + item;
        }
    }
    for (const std::string& weapon : weapons) owned += ':' + weapon;
    for (const auto& [weapon, price] : GameData::WeaponUpgradePrice) {
        save.Values["WeaponLevel:" + weapon] = chance.Int(0, price.MaxLevel + 1);
    }
    save.Values["SelectedWeaponItemData"] = ':' + chance.Pick(weapons);
    save.Description += " and an armoury";
    return save;
}

constexpr StartingSave (*kSaves[])(Chance&, const PlayedArenas&) = {
    Fresh,
    BeforeSecondTutorial,
    [](Chance& chance, const PlayedArenas& played) { return BeforeMode(chance, played, "Boss1"); },
    BeforePricedLevel,
    [](Chance& chance, const PlayedArenas& played) {
        return Veteran(chance, LevelThat(chance, played, [](int index) { return index > 0; }));
    },
    BeforeRating,
    [](Chance& chance, const PlayedArenas& played) { return BeforeMode(chance, played, "Increase"); },
    [](Chance& chance, const PlayedArenas&) { return Veteran(chance, kLevels + 1); },
    [](Chance& chance, const PlayedArenas& played) { return BeforeMode(chance, played, "Countdown"); },
    [](Chance& chance, const PlayedArenas& played) { return BeforeMode(chance, played, "Normal"); },
};

} // namespace

StartingSave DrawSave(int turn, Chance& chance, const PlayedArenas& played) {
    return kSaves[turn % std::ssize(kSaves)](chance, played);
}

} // namespace stillpoint::playtest
