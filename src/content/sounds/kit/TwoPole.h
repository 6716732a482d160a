#pragma once

#include <cmath>
#include <numbers>

#include "content/sounds/kit/Signal.h"

namespace stillpoint::sounds {

/// Added to the input of every feedback loop: fed pure silence, one decays into denormal numbers, which are very slow.
constexpr float kNoiseFloor = 1e-12f;

/// A two-pole state-variable filter, which stays stable however fast its frequency slides.
class TwoPole {
public:
    struct Outputs {
        float Low = 0;
        float Band = 0;
        float High = 0;
    };

    TwoPole(float hz, float resonance) : mDamping(1 / resonance) { Tune(hz); }

    void Tune(float hz) {
        mSlope = std::tan(std::numbers::pi_v<float> * hz / kRate);
        mScale = 1 / (1 + mSlope * (mSlope + mDamping));
    }

    Outputs Step(float sample) {
        const float input = sample + kNoiseFloor;
        const float band = mScale * mBand + mScale * mSlope * (input - mLow);
        const float low = mLow + mSlope * band;
        mBand = 2 * band - mBand + kNoiseFloor;
        mLow = 2 * low - mLow;
        return {low, mDamping * band, input - mDamping * band - low};
    }

private:
    float mDamping;
    float mSlope = 0;
    float mScale = 0;
    float mBand = 0;
    float mLow = 0;
};

} // namespace stillpoint::sounds
