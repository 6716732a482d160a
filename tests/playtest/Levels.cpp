#include <fmt/core.h>

#include <cstdio>

#include "core/Progress.h"
#include "core/SceneLoadManager.h"
#include "core/StoreKeys.h"
#include "levels/branch/BranchLevelData.h"
#include "playtest/Commands.h"
#include "playtest/bot/Bot.h"

namespace stillpoint::playtest {
namespace {

/// How many rows of the branch table each branch level takes its turns through.
constexpr int kSubLevels[] = {4, 3, 3, 3, 3};
/// Starts of the game in which a branch layout must have been drawn.
constexpr int kMostDraws = 200;

/// One layout, and the way to it.
struct Course {
    std::string Name;
    StoreValues Save;
    std::function<void(bot::Bot&)> Enter;
    /// Empty where the level has no other.
    Layout Wanted;
};

/// A player who has come as far as a main level, and has nothing but fists and its price.
StoreValues SaveAt(int level) {
    return {
        {kUnlockMainLevelKey, level},
        {"GameCoin", std::to_string(GameData::MainLevelUnlockPrice.at(level - 1))},
        {kMenuHelp1DoneKey, 1},
        {kMenuHelp2DoneKey, 1},
    };
}

std::vector<Course> AllCourses() {
    std::vector<Course> courses;
    for (int level = 1; level <= std::ssize(GameData::MainLevelUnlockPrice); ++level) {
        const auto enter = [level](bot::Bot& bot) { bot.EnterMainLevel(level); };
        courses.push_back({fmt::format("main-{:02}", level), SaveAt(level), enter});
    }

    auto row = BranchLevelData::Data().begin();
    for (int branch = 1; branch <= std::ssize(kSubLevels); ++branch) {
        const auto enter = [branch](bot::Bot& bot) { bot.EnterBranchLevel(branch); };
        for (int subLevel = 1; subLevel <= kSubLevels[branch - 1]; ++subLevel, ++row) {
            StoreValues save = SaveAt(GameData::UnlockBranchLevel[branch - 1]);
            save[fmt::format("NextBranchSubLevel_{}", branch)] = subLevel;
            for (char letter = 'a'; const Layout layout : row->Group) {
                courses.push_back({fmt::format("branch-{}.{}{}", branch, subLevel, letter++), save, enter, layout});
            }
        }
    }
    return courses;
}

bool Win(const Course& course, Dice seeds) {
    // The game draws a branch level's layout, so it is started with seed after seed until it draws this one.
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const auto seed = static_cast<std::uint64_t>(seeds.Int(0, std::numeric_limits<int>::max()));
        TestGame game({.Seed = seed, .Saved = course.Save});
        bot::Bot bot(game, seed);
        bot.PassCover();
        course.Enter(bot);
        const SceneLoadManager& level = SceneLoadManager::instance;
        if (!course.Wanted.empty() && level.SceneObjects.data() != course.Wanted.data()) continue;

        const bot::Outcome outcome = bot.Play();
        fmt::print("{:12} arena {:5}{}\n", course.Name, level.SceneName, outcome.Text());
        return outcome.IsWon;
    }
    fmt::print("{:12} is never drawn\n", course.Name);
    return false;
}

} // namespace

int Levels(const Options& options) {
    const std::string filter = options.Arguments.empty() ? "" : options.Arguments.front();
    int played = 0;
    int won = 0;
    for (std::uint64_t index = 0; const Course& course : AllCourses()) {
        // A course plays the same with and without a filter.
        const Dice seeds(std::uint64_t{options.Seed} << 32 | index++);
        if (course.Name.find(filter) == std::string::npos) continue;
        ++played;
        won += Win(course, seeds);
        std::fflush(stdout);
    }
    fmt::print("{} of {} won\n", won, played);
    return played > 0 && won == played ? 0 : 1;
}

} // namespace stillpoint::playtest
