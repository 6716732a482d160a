#pragma once

#include "playtest/bot/Footwork.h"
#include "playtest/bot/Tactics.h"
#include "support/Pilot.h"

namespace stillpoint::bot {

/// Fights one level: carries out what the tactics choose with two thumbs and a finger for the buttons.
class Fighter {
public:
    Fighter(TestGame& game, Dice& dice) : mGame(game), mPilot(game), mFootwork(dice) {}

    /// Places the fingers for the next frame of play, and runs none.
    void Act();
    /// The same, but only to walk into harm.
    void Surrender();
    /// Takes every finger off the screen.
    void Rest();

private:
    // These give the direction in which the bot would like to walk meanwhile.
    Vec3 Fight(const View& view, const Plan& plan);
    Vec3 Fetch(const View& view, const Plan& plan);

    /// Turns the view toward a point, allowing for the step that the player takes in the same frame.
    void Track(Vec3 point);
    void Press(const Button& button);
    bool ReleaseButton();

    TestGame& mGame;
    Pilot mPilot;
    Tactics mTactics;
    Footwork mFootwork;
    Vec3 mHeading;
    bool mIsPressing = false;
    /// The finger lifts in this frame, and cannot come down again in it.
    bool mIsLifting = false;
};

} // namespace stillpoint::bot
