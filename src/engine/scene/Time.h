#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/System.h"

namespace stillpoint {

class Time : public System<Time> {
public:
    /// A longer frame counts as this many seconds, so that a hitch cannot skip a fight.
    static constexpr float kLongestFrame = 0.1f;

    /// Seconds of scaled time in this frame.
    float Delta() const { return mDelta; }
    /// Real seconds in this frame: Delta() divided by the scale that the frame began with.
    float RealDelta() const { return mRealDelta; }
    /// Real seconds in all frames so far.
    double RealElapsed() const { return mRealElapsed; }
    std::uint64_t FrameCount() const { return mFrameCount; }

    float Scale() const { return mScale; }
    /// Scales the frames after this one.
    void SetScale(float scale) { mScale = scale; }

    void BeginFrame(float realSeconds) {
        mRealDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
        mDelta = mRealDelta * mScale;
        mRealElapsed += mRealDelta;
        ++mFrameCount;
    }

private:
    float mScale = 1;
    float mDelta = 0;
    float mRealDelta = 0;
    double mRealElapsed = 0;
    std::uint64_t mFrameCount = 0;
};

} // namespace stillpoint
