#include "content/sounds/kit/Finish.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "content/sounds/kit/TwoPole.h"

namespace stillpoint::sounds {
namespace {

/// The root mean square that each `Loudness` stands for.
constexpr std::array kLevels{0.045f, 0.09f, 0.14f, 0.2f};
/// Peaks above the knee are bent so that they stay under the ceiling.
constexpr float kKnee = 0.6f;
constexpr float kCeiling = 0.92f;
/// Bending a higher peak than this would be heard as distortion, so a very spiky clip stays a little quieter.
constexpr float kHighestPeak = 1.4f;
/// A tail is cut where it has sunk to -54 dB for good.
constexpr float kSilence = 0.002f;
constexpr float kRumbleHz = 35;

/// Levels are measured on what a phone's small speaker plays: next to nothing below this, as if through two filters.
constexpr float kPhoneLowestHz = 300;

float MeasureLevel(const Signal& signal) {
    constexpr std::size_t kBlock = SampleCount(0.025f);
    constexpr float kFlat = 0.7f;
    TwoPole first(kPhoneLowestHz, kFlat), second(kPhoneLowestHz, kFlat);
    std::array<float, 8> blocks{};
    float loudest = 0;
    for (std::size_t start = 0; start < signal.Samples.size(); start += kBlock) {
        float energy = 0;
        for (std::size_t i = start; i < std::min(start + kBlock, signal.Samples.size()); ++i) {
            const float heard = second.Step(first.Step(signal.Samples[i]).High).High;
            energy += heard * heard;
        }
        blocks[start / kBlock % blocks.size()] = energy;
        loudest = std::max(loudest, std::accumulate(blocks.begin(), blocks.end(), 0.0f));
    }
    return std::sqrt(loudest / static_cast<float>(kBlock * blocks.size()));
}

void SetLoudness(Signal& signal, Loudness loudness) {
    const float wanted = kLevels[static_cast<std::size_t>(loudness)];
    const float gain = std::min(wanted / MeasureLevel(signal), kHighestPeak / signal.Peak());
    constexpr float kRoom = kCeiling - kKnee;
    for (float& sample : signal.Samples) {
        sample *= gain;
        const float excess = std::abs(sample) - kKnee;
        if (excess > 0) sample = std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
    }
}

} // namespace

SoundClip OneShot(Signal signal, Loudness loudness) {
    SetLoudness(signal.HighPass(kRumbleHz), loudness);
    const float silence = kSilence * signal.Peak();
    while (std::abs(signal.Samples.back()) < silence) signal.Samples.pop_back();
    signal.Samples.shrink_to_fit();
    return SoundClip::FromWave(signal.Fade(0.001f, 0.03f).Samples);
}

SoundClip Loop(Signal signal, float seconds, Loudness loudness) {
    const std::size_t length = SampleCount(seconds);
    for (std::size_t i = length; i < signal.Samples.size(); ++i) signal.Samples[i % length] += signal.Samples[i];
    signal.Samples.resize(length);
    SetLoudness(signal, loudness);
    return SoundClip::FromWave(signal.Samples);
}

} // namespace stillpoint::sounds
