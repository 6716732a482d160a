/*
 * Shapes the loudness of a sound over time and lays sounds over one another. Strike and Swell both
 * end in Fade, which smooths the edges, and Mix evens out the peaks of its layers before Add sums
 * them. The steps change the samples in place, so order matters: a Fade before an Add leaves the
 * added part unfaded.
 */
#include "content/sounds/kit/Signal.h"

#include <algorithm>
#include <cmath>

#include "content/sounds/kit/Sources.h"

namespace stillpoint::sounds {
namespace {

/// What is left of a struck sound at its end: -46 dB, which a last short fade takes to nothing.
constexpr float kStrikeFloor = 0.005f;
constexpr float kStrikeRelease = 0.004f;

float Ease(std::size_t step, std::size_t steps) {
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    return t * t * (3 - 2 * t);
}

} // namespace

// Equal times give equal ratios: halfway from 200 to 800 Hz is 400. Past the span it stays at
// `To`.
float Glide::At(std::size_t sample, std::size_t length) const {
    if (From == To) return From;
    const float span = Seconds > 0 ? Seconds * kRate : static_cast<float>(length);
    return From * std::pow(To / From, std::min(static_cast<float>(sample) / span, 1.0f));
}

Signal& Signal::Add(float at, float gain, const Signal& part) {
    const std::size_t start = SampleCount(at);
    Samples.resize(std::max(Samples.size(), start + part.Samples.size()));
    float* target = Samples.data() + start;
    for (float sample : part.Samples) *target++ += gain * sample;
    return *this;
}

Signal& Signal::Scale(float gain) {
    for (float& sample : Samples) sample *= gain;
    return *this;
}

float Signal::Peak() const {
    float peak = 0;
    for (float sample : Samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The samples of the attack stay at full level here, and Fade then shapes them. The sound must be
// longer than `attack`, as the decay is spread over what follows it.
Signal& Signal::Strike(float attack) {
    const std::size_t top = SampleCount(attack);
    const float decay = std::pow(kStrikeFloor, 1.0f / static_cast<float>(Samples.size() - top));
    float level = 1;
    for (std::size_t i = top; i < Samples.size(); ++i) {
        Samples[i] *= level;
        level *= decay;
    }
    return Fade(attack, kStrikeRelease);
}

Signal& Signal::Swell(float peak) {
    return Fade(peak, static_cast<float>(Samples.size()) / kRate - peak);
}

Signal& Signal::Fade(float in, float out) {
    const std::size_t rise = std::min(SampleCount(in), Samples.size());
    const std::size_t fall = std::min(SampleCount(out), Samples.size());
    for (std::size_t i = 0; i < rise; ++i) Samples[i] *= Ease(i, rise);
    for (std::size_t i = 0; i < fall; ++i) Samples[Samples.size() - 1 - i] *= Ease(i, fall);
    return *this;
}

Signal& Signal::Tremolo(Glide rate, float depth) {
    // The extra sample keeps rounding from making the pulse shorter than the signal it is read
    // alongside.
    const Signal pulse = Tone(Wave::Sine, static_cast<float>(Samples.size() + 1) / kRate, rate);
    for (std::size_t i = 0; i < Samples.size(); ++i) Samples[i] *= 1 - depth * 0.5f * (1 - pulse.Samples[i]);
    return *this;
}

Signal Mix(std::initializer_list<Layer> layers) {
    Signal mix;
    // A layer of Level 0.6 whose peak is 0.5 gets a gain of 1.2.
    for (const Layer& layer : layers) mix.Add(layer.At, layer.Level / layer.Sound.Peak(), layer.Sound);
    return mix;
}

} // namespace stillpoint::sounds
