#include "content/sounds/kit/Sources.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/math/Dice.h"

namespace stillpoint::sounds {
namespace {

/// Samples between two settings of a sliding pitch.
constexpr std::size_t kPitchBlock = 16;
/// Modes above this are left out: nobody hears them, and higher still they would fold back as false notes.
constexpr float kHighestMode = 18000;
/// What is left of a mode at the end of its life: -60 dB.
constexpr double kModeFloor = 0.001;

/// A sine of a phase from 0 to 1, from two parabolas: within 0.1%, and far quicker than the real one.
float Sine(float phase) {
    const float x = 1 - 2 * phase;
    const float arch = 4 * x * (1 - std::abs(x));
    return arch * (0.775f + 0.225f * std::abs(arch));
}

/// A sawtooth whose edge is rounded over one sample each way, which keeps it from aliasing.
float Saw(float phase, float step) {
    const float ramp = 2 * phase - 1;
    if (phase < step) return ramp + (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return ramp - (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
    return ramp;
}

/// Each block of a dying sine follows from the two blocks before it, which the processor works out all at once.
void AddMode(Signal& ring, float hz, float level, float seconds) {
    constexpr std::size_t kBlock = 8;
    const std::size_t length = SampleCount(seconds);
    const double angle = 2 * std::numbers::pi * hz / kRate;
    const double decay = std::pow(kModeFloor, 1.0 / static_cast<double>(length));
    const auto exact = [=](double i) { return static_cast<float>(level * std::pow(decay, i) * std::sin(angle * i)); };
    const auto nextWeight = static_cast<float>(2 * std::pow(decay, kBlock) * std::cos(angle * kBlock));
    const auto blockWeight = static_cast<float>(std::pow(decay, 2 * kBlock));

    std::array<float, kBlock> block{}, next{};
    for (std::size_t i = 0; i < kBlock; ++i) {
        block[i] = exact(static_cast<double>(i));
        next[i] = exact(static_cast<double>(i + kBlock));
    }
    for (std::size_t start = 0; start + kBlock <= length; start += kBlock) {
        for (std::size_t i = 0; i < kBlock; ++i) {
            ring.Samples[start + i] += block[i];
            block[i] = std::exchange(next[i], nextWeight * next[i] - blockWeight * block[i]);
        }
    }
}

} // namespace

Signal Tone(Wave wave, float seconds, Glide pitch, Vibrato vibrato) {
    Signal tone(seconds);
    const std::size_t length = tone.Samples.size();
    float phase = 0, step = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (i % kPitchBlock == 0) {
            const float turns = vibrato.Hz * static_cast<float>(i) / kRate;
            step = pitch.At(i, length) * (1 + vibrato.Depth * Sine(turns - std::floor(turns))) / kRate;
        }
        tone.Samples[i] = wave == Wave::Sine ? Sine(phase) : Saw(phase, step);
        phase += step;
        if (phase >= 1) phase -= 1;
    }
    return tone;
}

Signal Noise(float seconds) {
    Signal noise(seconds);
    Dice dice(static_cast<std::uint32_t>(noise.Samples.size()));
    for (float& sample : noise.Samples) sample = dice.Float(-1, 1);
    return noise;
}

Signal Ring(float hz, float seconds, std::initializer_list<Mode> modes) {
    Signal ring(seconds);
    for (const Mode& mode : modes) {
        if (hz * mode.Ratio < kHighestMode) AddMode(ring, hz * mode.Ratio, mode.Level, seconds * mode.Life);
    }
    ring.Fade(0.0005f, seconds / 8);
    return ring;
}

} // namespace stillpoint::sounds
