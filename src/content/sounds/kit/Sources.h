#pragma once

#include "content/sounds/kit/Signal.h"

namespace stillpoint::sounds {

enum class Wave { Sine, Saw };

struct Vibrato {
    float Hz = 0;
    /// How far the pitch strays, as a share of the frequency.
    float Depth = 0;
};

/// One way in which a struck thing vibrates.
struct Mode {
    /// Its frequency as a multiple of the thing's pitch.
    float Ratio;
    float Level;
    /// The share of the sound's length for which it rings.
    float Life;
};

Signal Tone(Wave wave, float seconds, Glide pitch, Vibrato vibrato = {});
/// White noise. Each length has noise of its own, so that layers do not reinforce or cancel one another.
Signal Noise(float seconds);
/// A struck thing, as the sum of its dying modes.
Signal Ring(float hz, float seconds, std::initializer_list<Mode> modes);

} // namespace stillpoint::sounds
