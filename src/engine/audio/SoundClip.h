#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace stillpoint {

/// A sound in memory: mono samples in sixteen bits, which are as good to the ear as floats at half the memory.
struct SoundClip {
    static constexpr int kSampleRate = 44100;

    std::vector<std::int16_t> Samples;

    /// From samples of -1 to 1; any beyond are clamped.
    static SoundClip FromWave(std::span<const float> wave);
    /// The samples from -1 to 1.
    std::vector<float> Wave() const;

    /// The length in seconds at pitch 1.
    double Seconds() const { return static_cast<double>(Samples.size()) / kSampleRate; }
};

} // namespace stillpoint
