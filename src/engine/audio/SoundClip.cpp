/*
 * Converts between floats and sixteen-bit samples with one scale for both ways, so samples within
 * range lose only the rounding.
 */
#include "engine/audio/SoundClip.h"

#include <algorithm>
#include <cmath>

namespace stillpoint {
namespace {

constexpr float kFullScale = 32767;

} // namespace

SoundClip SoundClip::FromWave(std::span<const float> wave) {
    SoundClip clip;
    clip.Samples.resize(wave.size());
    // Clamping comes first, as a louder sample would not fit the type. 0.5 becomes 16383.5 and
    // rounds to 16384.
    std::ranges::transform(wave, clip.Samples.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * kFullScale));
    });
    return clip;
}

std::vector<float> SoundClip::Wave() const {
    std::vector<float> wave(Samples.size());
    std::ranges::transform(Samples, wave.begin(), [](std::int16_t sample) { return sample / kFullScale; });
    return wave;
}

} // namespace stillpoint
