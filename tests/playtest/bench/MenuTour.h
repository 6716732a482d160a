#pragma once

#include "playtest/bench/Gauges.h"
#include "support/Pointer.h"

namespace stillpoint::playtest {

/// A player's way through the menus by touches, from the cover: the main page, the map held still and then scrolled
/// from one end to the other and back, and the warehouse. It ends on the main page.
class MenuTour {
public:
    /// `frame` runs one frame of the game and draws it.
    explicit MenuTour(std::function<void()> frame);

    /// `stillFrames` frames on each page once it has settled, and every frame of the map's scroll, are timed.
    Readings Walk(int stillFrames);

private:
    void Step();
    /// Taps the button and waits, untimed, until its page has settled.
    void Open(std::string_view button);
    void Hold(const char* page, int frames);
    /// Drags the map until it will go no further; `way` is 1 to go up the map and -1 to come down.
    void Sweep(const char* stretch, float way);
    /// Times the frames of `walk` and prints what they took.
    void Time(const char* stretch, const std::function<void()>& walk);

    std::function<void()> mFrame;
    Fingers mFingers{[this] { Step(); }};
    Readings mTimes;
    /// Set while the frames of one stretch of the way are timed.
    Readings* mStretch = nullptr;
};

} // namespace stillpoint::playtest
