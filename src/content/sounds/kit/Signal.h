#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/audio/SoundClip.h"

namespace stillpoint::sounds {

constexpr float kRate = SoundClip::kSampleRate;

constexpr std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(seconds * kRate + 0.5f);
}

/// A frequency in Hz: steady, or sliding evenly in pitch from one value to another.
struct Glide {
    Glide(float hz) : From(hz), To(hz) {}
    Glide(float from, float to, float seconds = 0) : From(from), To(to), Seconds(seconds) {}

    /// The frequency at one sample of a signal of `length` samples.
    float At(std::size_t sample, std::size_t length) const;

    float From;
    float To;
    /// How long the slide takes; 0 spreads it over the whole signal.
    float Seconds = 0;
};

/// A stretch of sound being worked on. Every operation changes it in place and returns it, so that they chain.
struct Signal {
    Signal() = default;
    explicit Signal(float seconds) : Samples(SampleCount(seconds)) {}

    /// Mixes `part` in from a time on, growing to hold it.
    Signal& Add(float at, float gain, const Signal& part);
    Signal& Scale(float gain);
    float Peak() const;

    /// A struck shape: up in `attack` seconds, then dying away over the rest of the length.
    Signal& Strike(float attack);
    /// A breathed shape: smoothly up to the time `peak` and smoothly down to the end.
    Signal& Swell(float peak);
    /// A held shape: full between a fade in and a fade out.
    Signal& Fade(float in, float out);
    /// Pulses the loudness; a depth of 1 reaches silence.
    Signal& Tremolo(Glide rate, float depth);

    Signal& LowPass(Glide cutoff, float resonance = 0.7f);
    Signal& HighPass(Glide cutoff, float resonance = 0.7f);
    Signal& BandPass(Glide centre, float resonance);
    /// Overdrives, which thickens a sound and adds overtones. About 1.5 is gentle and 5 is harsh.
    Signal& Drive(float amount);
    /// Adds a room whose echo dies away in `seconds`, growing to hold the tail.
    Signal& Reverb(float wet, float seconds);

    std::vector<float> Samples;
};

/// One ingredient of a mix.
struct Layer {
    /// When it starts, in seconds.
    float At;
    /// The height of its peak, however loud it was made.
    float Level;
    const Signal& Sound;
};

Signal Mix(std::initializer_list<Layer> layers);

} // namespace stillpoint::sounds
