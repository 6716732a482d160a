/*
 * Makes the stored values that a game starts from, so that it begins shortly before something
 * worth seeing. DrawSave picks a row of kKinds, has LevelThat choose a level if the row restricts
 * levels, and calls the row's Make. The makers start from AtLevel, apart from the fresh save, and
 * then add or erase keys. Levels count from 1 and the data tables from 0, so the two differ by one
 * throughout. What Sights has recorded steers both choices towards what has not come up.
 */
#include "playtest/monkey/Saves.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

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
    // Each name gets a colon in front, so two prizes give ":A:B" and level 1 gives an empty
    // string. Level 4 looks at indexes 0 to 2, and an index without a prize adds nothing.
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
    // The level must be stored as an int, or std::get throws. Past the last level the index equals
    // kLevels, so the bound is tested before the price is read.
    const int index = std::get<int>(save.Values[kUnlockMainLevelKey]) - 1;
    if (index < kLevels && GameData::MainLevelUnlockPrice[index] > 0) {
        save.Values["MainLevelUnlock_" + std::to_string(index)] = 1;
        save.Description += " and the level paid for";
    }
    return save;
}

bool IsUnplayed(int index, const PlayedArenas& played) {
    return !played.contains(std::string(MainLevelData::Data()[index].Scene));
}

/// Counts from 1. Levels in arenas that have not been played in come first.
int LevelThat(Chance& chance, const PlayedArenas& played, bool (*fitsIndex)(int)) {
    // If levels 3, 7 and 9 fit and only the arena of 7 is unplayed, 7 is chosen. Once all their
    // arenas have been played in, the three are equally open. At least one level has to fit, for
    // there must be something to pick from.
    std::vector<int> levels, unplayed;
    for (int index = 0; index < kLevels; ++index) {
        if (!fitsIndex(index)) continue;
        levels.push_back(index + 1);
        if (IsUnplayed(index, played)) unplayed.push_back(index + 1);
    }
    return chance.Pick(unplayed.empty() ? levels : unplayed);
}

StartingSave Fresh(Chance&, int) {
    return {"a fresh save", {}};
}

StartingSave BeforeSecondTutorial(Chance& chance, int) {
    // With a reward level of 3 this is AtLevel(5), which hands out the prizes at indexes 0 to 3.
    StartingSave save = AtLevel(*RewardLevelOf(FirstRewardWeapon()) + 2, chance.Pick(kPurses));
    // Only the second key goes. The first stays, as the sight of the second tutorial asks for it.
    save.Values.erase(kMenuHelp2DoneKey);
    return save;
}

StartingSave BeforeRating(Chance& chance, int) {
    return AtLevel(chance.Pick(kRatingLevels), chance.Pick(kPurses));
}

bool IsPriced(int index) {
    return GameData::MainLevelUnlockPrice[index] > 0;
}

// Leaves the purse 1 to 299 coins short: a price of 2,000 gives 1,701 to 1,999. Paid is left out
// on purpose of the sight, which is the window for a level not yet bought.
StartingSave BeforePrice(Chance& chance, int level) {
    return AtLevel(level, GameData::MainLevelUnlockPrice[level - 1] - chance.Int(1, 300));
}

bool HasMode(int index, std::string_view mode) {
    return MainLevelData::Data()[index].SceneMode.starts_with(mode);
}

StartingSave BeforeMode(Chance& chance, int level) {
    StartingSave save = Paid(AtLevel(level, chance.Pick(kPurses)));
    save.Values["BlindBoxSchedule"] = kBoxesBeforeWeapon;
    return save;
}

/// Owns, has upgraded and has selected things at random.
StartingSave Veteran(Chance& chance, int level) {
    StartingSave save = Paid(AtLevel(level, chance.Pick(kPurses)));
    // This refers into save.Values while keys are still being added below, so the container must
    // keep its elements in place, as std::map does.
    auto& owned = std::get<std::string>(save.Values["UnlockItemData"]);
    std::vector<std::string> weapons(GameData::BlindBoxUnlock.begin(), GameData::BlindBoxUnlock.end());
    for (const auto& [item, price] : GameData::CoinUnlockItem) {
        if (item.starts_with("Weapon")) {
            weapons.push_back(item);
        } else if (chance.OneIn(2)) {
            owned += ':' + item;
            // A later item of the same sort overwrites an earlier one, so the last one owned is
            // the one selected.
            save.Values[item.starts_with("Effect") ? "SelectedEffectItemData" : "SelectedAvaterItemData"] = ':' + item;
        }
    }
    for (const std::string& weapon : weapons) owned += ':' + weapon;
    for (const auto& [weapon, price] : GameData::WeaponUpgradePrice) {
        // The upper bound is left out, so the 1 lets MaxLevel itself be drawn.
        save.Values["WeaponLevel:" + weapon] = chance.Int(0, price.MaxLevel + 1);
    }
    save.Values["SelectedWeaponItemData"] = ':' + chance.Pick(weapons);
    save.Description += " and an armoury";
    return save;
}

// All main levels are done, so AtLevel goes through every prize, and Paid finds no level to pay
// for.
StartingSave VeteranPastTheEnd(Chance& chance, int) {
    return Veteran(chance, kLevels + 1);
}

struct SaveKind {
    /// Gets the level that it stands before, or 0 when it has no `Levels`.
    StartingSave (*Make)(Chance&, int level);
    /// The main levels, by index, that it may stand before; it chooses one in an arena not yet played in.
    bool (*Levels)(int index);
    /// The sights that it stands a step before, besides the arenas of its levels.
    std::vector<std::string_view> Before;
};

// The first turns take the rows from the top, so a run of few saves gets only to the upper ones.
// The names must match those in Sights.cpp letter by letter, since IsMissing throws on one that it
// does not know.
const SaveKind kKinds[] = {
    {Fresh,
     nullptr,
     {"cover", "ad debugger", "first menu tutorial", "intro card", "look card", "move card", "attack card",
      "pick-up card", "throw card"}},
    {BeforeSecondTutorial, nullptr, {"second menu tutorial"}},
    {BeforeMode, [](int index) { return HasMode(index, "Boss1"); }, {"boss"}},
    {BeforePrice, IsPriced, {"priced level"}},
    {Veteran, [](int index) { return index > 0; }, {"weapons", "effects", "looks", "upgrade"}},
    {BeforeRating, nullptr, {"rating"}},
    {BeforeMode, [](int index) { return HasMode(index, "Increase"); }, {"waves"}},
    {VeteranPastTheEnd, nullptr, {"branch level won", "branch level lost", "endless", "endless run paid"}},
    {BeforeMode, [](int index) { return HasMode(index, "Countdown"); }, {"countdown"}},
    {BeforeMode, [](int index) { return HasMode(index, "Normal"); }, {"normal"}},
};

// A kind with levels stays due while one of their arenas is unplayed, even when all its sights
// have come up. Levels may be null, so it is tested before isUnplayed calls it.
bool StandsBeforeMissing(const SaveKind& kind, const Sights& sights) {
    const auto isMissing = [&](std::string_view sight) { return sights.IsMissing(sight); };
    const auto isUnplayed = [&](int index) { return kind.Levels(index) && IsUnplayed(index, sights.Arenas()); };
    return std::ranges::any_of(kind.Before, isMissing) ||
           (kind.Levels && std::ranges::any_of(std::views::iota(0, kLevels), isUnplayed));
}

} // namespace

StartingSave DrawSave(int turn, Chance& chance, const Sights& sights) {
    // Turn 13 of ten kinds falls on row 3, BeforePrice. That choice stands in the first round, and
    // later when nothing is due.
    const SaveKind* kind = &kKinds[turn % std::ssize(kKinds)];
    if (turn >= std::ssize(kKinds)) {
        std::vector<const SaveKind*> due;
        for (const SaveKind& other : kKinds) {
            if (StandsBeforeMissing(other, sights)) due.push_back(&other);
        }
        if (!due.empty()) kind = chance.Pick(due);
    }
    return kind->Make(chance, kind->Levels ? LevelThat(chance, sights.Arenas(), kind->Levels) : 0);
}

} // namespace stillpoint::playtest
