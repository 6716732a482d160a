#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Dice.h"
#include "support/TestGame.h"

namespace stillpoint::bot {

/// How a level went.
struct Outcome {
    bool IsWon = false;
    /// Real seconds of play.
    float Seconds = 0;
    int Kills = 0;
    int Hits = 0;
    int Revivals = 0;
    /// How things stood when the level was not won.
    std::string Trouble;

    std::string Text() const;
};

/// Plays the game from its cover on. What finds no way on through the menus throws std::runtime_error.
class Bot {
public:
    static constexpr int kMostRevivals = 3;

    Bot(TestGame& game, std::uint64_t seed) : mGame(game), mDice(seed) {}

    // The menus (BotMenus.cpp)

    /// Leaves the cover. On a first start the tutorial leads on into level 1.
    void PassCover();
    /// These go from any page of the menu into a level, and pay what it costs. Numbers count from 1.
    void EnterMainLevel(int number);
    void EnterBranchLevel(int number);
    void EnterEndless();
    /// Takes the win's coins, doubled by an ad, and whatever else is given, until the menu or the ranking is up.
    void Collect();
    void CloseRanking();

    // A level (BotLevel.cpp)

    /// Plays the level that was entered until its win panel is up, or until it is lost. The bot takes no buff and no
    /// trial that costs an ad. After `surrenderAfter` seconds it lets itself be beaten, which ends an endless run.
    Outcome Play(std::optional<float> surrenderAfter = {});

private:
    /// Taps whichever of these buttons can be reached, until `done`. Ads, prompts and tutorials are seen through.
    void TapUntil(std::string_view goal, const std::vector<std::string_view>& buttons,
                  const std::function<bool()>& done);
    void EnterFromMap(const std::string& point);
    void Revive();

    TestGame& mGame;
    Dice mDice;
};

} // namespace stillpoint::bot
