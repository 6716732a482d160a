/*
 * Lets a bot play the game from a fresh save: the main levels in order, branch levels whenever
 * coins run short, and then the endless mode up to its ranking. Require() throws at the first
 * broken expectation, so Campaign() returns 0 only after a complete run. When the game has closed,
 * its save file is read back and reduced to one hash, by which runs can be compared.
 */
#include <fmt/core.h>

#include <cstdio>
#include <stdexcept>

#include "core/GameGlobal.h"
#include "core/Progress.h"
#include "core/StoreKeys.h"
#include "engine/scene/Scene.h"
#include "engine/store/SaveFile.h"
#include "menus/pages/MapMenu.h"
#include "menus/windows/RankItem.h"
#include "menus/windows/WinRanking.h"
#include "playtest/Commands.h"
#include "playtest/bot/Bot.h"
#include "tables/GameData.h"

namespace stillpoint::playtest {
namespace {

constexpr int kMainLevels = std::ssize(GameData::MainLevelUnlockPrice);
/// Real seconds for which the bot holds out in the endless mode: long enough to be ranked.
constexpr float kEndlessSeconds = 120;

void Require(bool holds, std::string_view otherwise) {
    if (!holds) throw std::runtime_error(std::string(otherwise));
}

void WinAndCollect(bot::Bot& bot, const std::string& name, std::optional<float> surrenderAfter = {}) {
    const int coins = GameGlobal::instance->Coin;
    const bot::Outcome outcome = bot.Play(surrenderAfter);
    if (outcome.IsWon) bot.Collect();
    // Printed and flushed before the checks, so that a lost or unpaid level still shows up in the
    // output.
    fmt::print("{:10}{}, {} coins\n", name, outcome.Text(), GameGlobal::instance->Coin);
    std::fflush(stdout);
    Require(outcome.IsWon, name + " was lost");
    Require(GameGlobal::instance->Coin > coins, name + " paid nothing");
}

/// Earns what the level costs in the highest branch level, as the game advises, and enters it.
void EarnAndEnter(bot::Bot& bot, int level) {
    // Levels count from 1 and prices from 0, so level 2 reads price 1.
    const int price = MapMenu::GetMainLevelUnlockPrice(level - 1);
    // Ends because WinAndCollect() throws unless the coins have grown. The branch is looked up
    // anew in each round.
    while (GameGlobal::instance->Coin < price) {
        const int branch = MapMenu::HighestOpenBranch() + 1;
        bot.EnterBranchLevel(branch);
        WinAndCollect(bot, fmt::format("branch-{}", branch));
    }
    const int coins = GameGlobal::instance->Coin;
    bot.EnterMainLevel(level);
    // What exceeds the price must remain: with 130 coins and a price of 100, 30 are left.
    Require(GameGlobal::instance->Coin == coins - price, "The level did not cost its price");
}

void PlayMainLevels(bot::Bot& bot) {
    // The first menu tutorial leads into level 1.
    bot.PassCover();
    for (int level = 1; level <= kMainLevels; ++level) {
        if (level > 1) EarnAndEnter(bot, level);
        WinAndCollect(bot, fmt::format("main-{:02}", level));
        // Holds after the last level too, which leaves the progress at kMainLevels + 1, the value
        // that HashOfSave() looks for.
        Require(HighestMainLevel() == level + 1, "The win did not open the next level");
    }
    for (const char* key : {kMenuHelp1DoneKey, kMenuHelp2DoneKey}) {
        Require(Store::Get().GetInt(key) == 1, "A menu tutorial was not played");
    }
}

void PlayEndless(bot::Bot& bot) {
    bot.EnterEndless();
    WinAndCollect(bot, "endless", kEndlessSeconds);
    const std::vector<WinRanking*> rankings = Scene::Get().Running<WinRanking>();
    Require(rankings.size() == 1, "The endless run did not lead to the ranking");
    // An unranked run shows "---" in place of a number.
    const std::string rank = rankings.front()->PlayerRank->RankText->Value;
    fmt::print("rank {}\n", rank);
    Require(rank != "---", "The endless run was not ranked");
    bot.CloseRanking();
}

/// FNV-1a over every key and value in the file.
std::uint64_t HashOfSave(const std::string& path) {
    // value() throws if nothing could be read, and at() throws if the progress is missing, so a
    // damaged save does not get a hash.
    const StoreValues values = SaveFile(path).Read().value();
    Require(values.at(kUnlockMainLevelKey) == StoreValue(kMainLevels + 1), "The save lacks the progress");
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const auto& [key, value] : values) {
        // Values are hashed as text, so the number 5 and the string "5" count the same. The line
        // break separates neighbouring entries, and their order affects the result.
        const std::string line = std::visit([&](const auto& held) { return fmt::format("{}={}\n", key, held); }, value);
        for (const unsigned char byte : line) hash = (hash ^ byte) * 0x100000001B3;
    }
    return hash;
}

} // namespace

int Campaign(const Options& options) {
    // Declared outside the block below, so the folder outlives the game and still holds the save
    // when it is hashed.
    const TempFolder folder;
    const std::string save = folder.PathOf("save.db");
    {
        // One seed drives both the game and the bot. Both are gone at the end of this block,
        // before the file is read.
        TestGame game({.Seed = options.Seed, .Ads = AdProvider::Local, .SaveFile = save});
        bot::Bot bot(game, options.Seed);
        PlayMainLevels(bot);
        PlayEndless(bot);
    }
    fmt::print("campaign won, save hash {:016x}\n", HashOfSave(save));
    return 0;
}

} // namespace stillpoint::playtest
