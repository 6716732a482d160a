/*
 * Plays one level frame by frame and sums up how it went. Play first gets through the opening and
 * the tutorial, then on each turn lets the fighter rest, surrender or act, steps the game once and
 * tallies what changed. A defeat is answered with a revival until none are left, and a level that
 * was not won ends with a description of the field.
 */
#include <fmt/core.h>

#include "level/player/Player.h"
#include "level/tutorial/GameHelp.h"
#include "menus/panels/GameMenu.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Fighter.h"

namespace stillpoint::bot {
namespace {

/// Real seconds after which a level counts as one that cannot be won.
constexpr float kLongestLevel = 600;

std::string PlaceText(Vec3 place) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", place.x, place.y, place.z);
}

std::string Situation() {
    const View view = Perceive();
    std::string text = fmt::format("{} at {}", view.Held ? view.Held->Name : "fists", PlaceText(view.Position));
    for (const Foe& foe : view.Foes) text += fmt::format(", {} at {}", foe.Body->Name, PlaceText(foe.Feet));
    return text;
}

} // namespace

std::string Outcome::Text() const {
    const std::string figures =
        fmt::format("{:5.1f} s, {:2} kills, {} hits, {} revivals", Seconds, Kills, Hits, Revivals);
    return IsWon ? "won in " + figures : fmt::format("LOST in {}: {}", figures, Trouble);
}

Outcome Bot::Play(std::optional<float> surrenderAfter) {
    Pilot opener(mGame);
    if (!opener.PassOpening() || !opener.PlayTutorial()) return {.Trouble = "the opening does not end"};

    const Player& player = *Player::instance;
    const GameMenu& panels = *GameMenu::instance;
    Fighter fighter(mGame, mDice);
    Outcome outcome;
    while (!panels.Win->IsActive() && outcome.Seconds < kLongestLevel) {
        if (player.GamePause) {
            fighter.Rest();
        } else if (surrenderAfter && outcome.Seconds > *surrenderAfter) {
            fighter.Surrender();
        } else {
            fighter.Act();
        }
        const int hp = player.GetHP();
        mGame.Step();
        outcome.Seconds += kFrameSeconds;
        // Health is read just before and just after the step, so what a revival restores between
        // turns is not counted; health gained within the step would lower the count.
        outcome.Hits += hp - player.GetHP();

        if (!panels.Continue->IsActive()) continue;
        // With three revivals used, the fourth time this panel comes up ends the play.
        if (outcome.Revivals == kMostRevivals) break;
        fighter.Rest();
        // The frames that pass in here do not add to the outcome's seconds.
        Revive();
        ++outcome.Revivals;
    }
    fighter.Rest();
    outcome.IsWon = panels.Win->IsActive();
    outcome.Kills = player.KillCount;
    if (!outcome.IsWon) outcome.Trouble = Situation();
    return outcome;
}

void Bot::Revive() {
    TapUntil("a revival", {"ContinueButton"}, [] { return !GameMenu::instance->Continue->IsActive(); });
}

} // namespace stillpoint::bot
