#pragma once

#include <algorithm>
#include <chrono>

namespace stillpoint {

/// Says when frames are due. It keeps a steady beat through small delays, and after a long frame it starts a new
/// beat instead of rushing to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start) : mDue(start) {}

    /// When the next frame should begin, given that the last one is done `now`.
    Clock::time_point NextFrame(Clock::time_point now, int framesPerSecond) {
        mDue = std::max(mDue + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, now);
        return mDue;
    }

    /// How many refreshes a frame may wait for, up to `wanted`, without falling below its rate on this display.
    static constexpr int SyncCount(int wanted, int refreshRate, int framesPerSecond) {
        // A display of 59.94 Hz reports 59.
        return std::min(wanted, (refreshRate + 1) / framesPerSecond);
    }

private:
    Clock::time_point mDue;
};

} // namespace stillpoint
