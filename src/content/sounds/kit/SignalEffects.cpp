/*
 * Colours a sound with filters, overdrive and a room. The three filters share one loop and differ
 * only in which output of the TwoPole they keep. Reverb smears the input through two short delay
 * lines and then feeds it to four longer ones that circulate it. Filters and Drive keep the
 * length, while Reverb adds its tail to the end.
 */
#include <array>
#include <cmath>

#include "content/sounds/kit/Signal.h"
#include "content/sounds/kit/TwoPole.h"

namespace stillpoint::sounds {
namespace {

/// Samples between two settings of a sliding filter.
constexpr std::size_t kFilterBlock = 32;

/// Mixes the filter's outputs by the weights in `take`.
Signal& Filter(Signal& signal, Glide frequency, float resonance, TwoPole::Outputs take) {
    const std::size_t length = signal.Samples.size();
    TwoPole filter(frequency.From, resonance);
    for (std::size_t i = 0; i < length; ++i) {
        // Tuning costs a tangent, so a slide moves in steps of 32 samples. A steady frequency
        // keeps the setting from the constructor.
        if (i % kFilterBlock == 0 && frequency.From != frequency.To) filter.Tune(frequency.At(i, length));
        const auto [low, band, high] = filter.Step(signal.Samples[i]);
        signal.Samples[i] = take.Low * low + take.Band * band + take.High * high;
    }
    return signal;
}

// A ring buffer: Read returns what was written a full length ago, or zero at first, so it must
// come before the Write that replaces it.
class DelayLine {
public:
    DelayLine(std::size_t length) : mSamples(length) {}

    float Seconds() const { return static_cast<float>(mSamples.size()) / kRate; }
    float Read() const { return mSamples[mNext]; }
    void Write(float sample) {
        mSamples[mNext] = sample;
        if (++mNext == mSamples.size()) mNext = 0;
    }
    /// Smears a sample in time without colouring it.
    float Diffuse(float input) {
        // An input of 1 comes out as -0.6 at once, then 0.64 and 0.384 one and two delays later.
        constexpr float kFeedback = 0.6f;
        const float delayed = Read();
        const float stored = input + kFeedback * delayed;
        Write(stored);
        return delayed - kFeedback * stored;
    }

private:
    std::vector<float> mSamples;
    std::size_t mNext = 0;
};

} // namespace

Signal& Signal::LowPass(Glide cutoff, float resonance) {
    return Filter(*this, cutoff, resonance, {.Low = 1});
}

Signal& Signal::HighPass(Glide cutoff, float resonance) {
    return Filter(*this, cutoff, resonance, {.High = 1});
}

Signal& Signal::BandPass(Glide centre, float resonance) {
    return Filter(*this, centre, resonance, {.Band = 1});
}

Signal& Signal::Drive(float amount) {
    // Scaling to the peak first makes the effect depend on `amount` and not on how loud the sound
    // was. An amount of 1.8 peaks at about 0.87 afterwards.
    Scale(amount / Peak());
    for (float& sample : Samples) sample /= std::sqrt(1 + sample * sample);
    return *this;
}

// Four delay lines that feed one another. Their lengths are primes, so that no echoes line up into a pitch.
Signal& Signal::Reverb(float wet, float seconds) {
    constexpr float kBrightness = 0.6f;
    DelayLine early(149), late(379);
    std::array<DelayLine, 4> lines{1031, 1327, 1637, 2003};
    std::array<float, 4> kept{}, echo{};
    // The power takes an echo down to -60 dB after `seconds`, whatever the line's length. The half
    // cancels the doubling by the four-way sums below, without which the loop would grow.
    for (std::size_t i = 0; i < lines.size(); ++i) kept[i] = 0.5f * std::pow(0.001f, lines[i].Seconds() / seconds);

    Samples.resize(Samples.size() + SampleCount(seconds));
    for (float& sample : Samples) {
        const float input = late.Diffuse(early.Diffuse(sample + kNoiseFloor));
#pragma GCC unroll 4
        for (std::size_t i = 0; i < lines.size(); ++i) echo[i] += kBrightness * (kept[i] * lines[i].Read() - echo[i]);
        const auto [a, b, c, d] = echo;
        // All four echoes are read before the first write, so each line receives the others'
        // output from the same moment.
        lines[0].Write(input + a + b + c + d);
        lines[1].Write(input + a - b + c - d);
        lines[2].Write(input + a + b - c - d);
        lines[3].Write(input + a - b - c + d);
        sample += wet * (a - b + c + d);
    }
    // At -60 dB the tail is not yet zero, so its last quarter is faded out.
    return Fade(0, seconds / 4);
}

} // namespace stillpoint::sounds
