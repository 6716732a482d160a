#pragma once

#include <vector>

namespace stillpoint {

/// A sound in memory: mono samples from -1 to 1.
struct SoundClip {
    static constexpr int kSampleRate = 44100;

    std::vector<float> Samples;

    /// The length in seconds at pitch 1.
    double Seconds() const { return static_cast<double>(Samples.size()) / kSampleRate; }
};

} // namespace stillpoint
