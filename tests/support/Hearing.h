#pragma once

#include "engine/audio/SoundDevice.h"

namespace stillpoint {

/// What came out of the mixer.
struct Heard {
    /// The root mean square in each ear.
    float Left = 0;
    float Right = 0;
    /// Upward zero crossings a second: the frequency of a plain tone, and a measure of height for anything else.
    float Hz = 0;

    float Level() const { return Left + Right; }
};

/// Lets a loopback device follow the scene and measures its next `seconds`, once it has settled on any change.
Heard Listen(SoundDevice& device, float seconds = 0.1f);

} // namespace stillpoint
