#pragma once

#include <map>

#include "playtest/monkey/Chance.h"
#include "playtest/monkey/Sights.h"
#include "support/Pilot.h"

namespace stillpoint::playtest {

/// How often each button has been tapped, over all saves. The monkey is drawn to those that it knows least.
using TapCounts = std::map<std::string, int>;

/// Everything that the monkey and its device do to one game. It all arrives the way the platform's events do. What
/// the monkey has not seen yet draws it a little.
class Mischief {
public:
    Mischief(TestGame& game, Chance& chance, TapCounts& taps, const Sights& sights)
        : mGame(game), mChance(chance), mTaps(taps), mSights(sights) {}

    /// Does one thing, for a few frames or a few seconds. It may leave fingers, keys or the mouse button down.
    void Act();
    /// Lifts them all.
    void LetGo();

private:
    // Aimless (Mischief.cpp)
    void Flail();
    void MoveFinger(int finger);
    void UseMouseAndKeys();
    void Type();
    void Wait();
    /// Runs frames of uneven length, with an accident now and then.
    void Pass(int frames = 1);
    void Minimise();
    void JumpClock();
    void ChangeAds();
    /// Anywhere, on a button, on an edge of the screen or beyond it.
    Vec2 Spot();

    // With a purpose (MischiefPlay.cpp)
    void TapButton();
    void TapTwoButtons();
    void Drum();
    void HeadForLevel();
    void KnockOnTheCoversCorners();
    /// Whether the corners are within reach while the debugger that they open has not come up.
    bool IsKnockDue() const;
    void Roam();
    void Fight();
    /// Whether losing the level in play would end it in a way that has not come up.
    bool IsLossMissing() const;
    /// The middle of a button within reach, or a Spot when there is none.
    Vec2 ChooseButton();
    void Tap(Vec2 position);

    /// The pilot's thumbs have the numbers below these.
    static constexpr int kTapFinger = 10, kSecondTapFinger = 11, kFirstLooseFinger = 20;

    TestGame& mGame;
    Chance& mChance;
    TapCounts& mTaps;
    const Sights& mSights;
    Pilot mPilot{mGame};
    /// The loose fingers that are down.
    std::map<int, Vec2> mFingers;
    bool mMouseDown = false;
    /// Frames left in which the device is slow.
    int mSlowFrames = 0;
};

} // namespace stillpoint::playtest
