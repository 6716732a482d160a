#pragma once

#include "content/sounds/kit/Sources.h"

// The things that the toy town's sounds are made of.
namespace stillpoint::sounds {

/// Something that sounds a pitch for a time.
using Voice = Signal (*)(float hz, float seconds);

/// A tooth of a music box's comb.
Signal Tine(float hz, float seconds);
Signal Bell(float hz, float seconds);
/// A solid bar of brass or steel: a cog, a blade.
Signal Metal(float hz, float seconds);
/// Thin sheet metal: a dense, clattering ring.
Signal Tin(float hz, float seconds);
Signal Wood(float hz, float seconds);
Signal Porcelain(float hz, float seconds);
/// A plucked bass, with enough overtones to carry on a phone's speaker.
Signal Bass(float hz, float seconds);
/// A toy trumpet.
Signal Horn(float hz, float seconds);
/// A coil spring let go.
Signal Spring(float hz, float seconds);
/// A pawl dropping into a toothed wheel.
Signal Tick(float hz, float seconds);
/// A bubble bursting.
Signal Pop(float hz, float seconds);

/// The weight of a blow: a low tone that drops at once.
Signal Thump(float fromHz, float toHz, float seconds);
/// A burst of noise around a frequency: a slap, a crack, a scuff.
Signal Burst(Glide centre, float seconds);
/// Air rushing past, loudest at the time `peak`.
Signal Whoosh(Glide centre, float seconds, float peak);
/// A charge going off: overdriven noise that darkens as it dies.
Signal Blast(Glide cutoff, float seconds);

/// A wheel being wound, at `rate` ticks a second.
Signal Ratchet(float seconds, Glide rate, Glide pitch);

/// Small pieces flying apart: thick and loud at first, then thinning out.
struct Debris {
    Voice Piece;
    int Count;
    float Seconds;
    float LowHz;
    float HighHz;
    /// How long each piece rings.
    float RingSeconds;
};
Signal Scatter(const Debris& debris);

} // namespace stillpoint::sounds
