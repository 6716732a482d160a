/*
 * Builds the instruments and noises from three sources: Ring for struck things, Tone for pitched
 * sweeps and Noise for air and impacts. Filters and envelopes then shape them, and larger voices
 * reuse smaller ones, as Tick does with Porcelain and Burst. Ratchet and Scatter lay many short
 * sounds along a time line, varied by dice seeded from their own arguments. The chains return a
 * reference to a temporary, so the voices must return by value.
 */
#include "content/sounds/kit/Voices.h"

#include <cmath>

#include "engine/math/Dice.h"

namespace stillpoint::sounds {

// A bar fixed at one end rings at 1, 6.27 and 17.5 times its pitch. The twin just off the pitch makes it shimmer.
Signal Tine(float hz, float seconds) {
    return Ring(hz, seconds,
                {{1, 1, 1},
                 {1.002f, 0.25f, 0.8f},
                 {2, 0.2f, 0.5f},
                 {3, 0.07f, 0.3f},
                 {6.27f, 0.2f, 0.12f},
                 {17.5f, 0.1f, 0.03f}});
}

// The overtones just miss whole multiples and die sooner the higher they are, so the strike is
// bright and the hum plain.
Signal Bell(float hz, float seconds) {
    return Ring(hz, seconds,
                {{1, 1, 1}, {2.01f, 0.5f, 0.7f}, {2.99f, 0.35f, 0.45f}, {4.2f, 0.3f, 0.3f}, {5.43f, 0.2f, 0.2f}});
}

// The twin at 1.013 beats against the pitch: at 1870 Hz, about 24 times a second.
Signal Metal(float hz, float seconds) {
    return Ring(hz, seconds,
                {{1, 1, 1}, {1.013f, 0.4f, 0.8f}, {2.76f, 0.8f, 0.7f}, {5.4f, 0.5f, 0.4f}, {8.93f, 0.3f, 0.2f}});
}

// A negative level starts a mode upside down. Above about 1650 Hz the last mode passes Ring's
// limit and is left out.
Signal Tin(float hz, float seconds) {
    return Ring(hz, seconds,
                {{1, 0.8f, 1},
                 {1.59f, -1, 0.8f},
                 {2.14f, 0.8f, 0.9f},
                 {2.92f, -0.7f, 0.6f},
                 {4.06f, 0.7f, 0.6f},
                 {5.71f, -0.6f, 0.5f},
                 {7.83f, 0.5f, 0.4f},
                 {10.9f, -0.4f, 0.3f}});
}

// The click stays around 3000 Hz whatever the pitch of the body.
Signal Wood(float hz, float seconds) {
    const Signal body = Ring(hz, seconds, {{1, 1, 1}, {2.57f, 0.55f, 0.55f}, {4.64f, 0.35f, 0.3f}, {7.1f, 0.2f, 0.2f}});
    return Mix({{0, 1, body}, {0, 0.3f, Burst(3000, 0.012f)}});
}

Signal Porcelain(float hz, float seconds) {
    return Ring(hz, seconds, {{1, 1, 1}, {1.47f, -0.6f, 0.7f}, {2.32f, 0.7f, 0.6f}, {3.88f, -0.4f, 0.35f}});
}

// A phone's speaker plays next to nothing of a bass's fundamental, so the note is heard by its 2nd to 5th
// overtones. They are strong and ring on nearly as long as the fundamental does.
Signal Bass(float hz, float seconds) {
    return Ring(hz, seconds,
                {{1, 0.8f, 1},
                 {2, 0.9f, 0.9f},
                 {3, 0.75f, 0.8f},
                 {4, 0.55f, 0.7f},
                 {5, 0.4f, 0.6f},
                 {6, 0.22f, 0.45f},
                 {7, 0.1f, 0.3f}})
        .Fade(0.006f, 0);
}

// The note starts 4% flat and slides up to pitch in 0.03 seconds. The second saw, 0.4% sharp,
// beats slowly against it, once a second at 250 Hz, while the closing filter dulls the tone.
Signal Horn(float hz, float seconds) {
    return Tone(Wave::Saw, seconds, {hz * 0.96f, hz, 0.03f}, {5.5f, 0.005f})
        .Add(0, 0.4f, Tone(Wave::Saw, seconds, hz * 1.004f))
        .LowPass({hz * 6, hz * 2.5f}, 1.3f)
        .Fade(0.018f, seconds * 0.55f);
}

// The band climbs threefold while the pitch rises only 1.7 times, so the sound brightens as it
// goes.
Signal Spring(float hz, float seconds) {
    return Tone(Wave::Saw, seconds, {hz, hz * 1.7f}, {23, 0.13f}).BandPass({hz * 3, hz * 9}, 1.6f).Strike(0.004f);
}

Signal Tick(float hz, float seconds) {
    return Mix({{0, 1, Porcelain(hz, seconds)}, {0, 0.7f, Burst(hz * 1.5f, seconds / 2)}});
}

Signal Pop(float hz, float seconds) {
    return Tone(Wave::Sine, seconds, {hz, hz * 2.6f}).Strike(0.002f);
}

// The pitch falls during the first 40% and then holds. Drive comes after Strike, so the loud start
// is thickened and the quiet tail hardly at all.
Signal Thump(float fromHz, float toHz, float seconds) {
    return Tone(Wave::Sine, seconds, {fromHz, toHz, seconds * 0.4f}).Strike(0.002f).Drive(2);
}

Signal Burst(Glide centre, float seconds) {
    return Noise(seconds).BandPass(centre, 1.1f).Strike(0.001f);
}

Signal Whoosh(Glide centre, float seconds, float peak) {
    return Noise(seconds).BandPass(centre, 2).LowPass(9000).Swell(peak);
}

// Here Drive comes before Strike: the noise is squashed evenly and the decay keeps its full range.
Signal Blast(Glide cutoff, float seconds) {
    return Noise(seconds).LowPass(cutoff, 0.9f).Drive(4).Strike(0.0015f);
}

Signal Ratchet(float seconds, Glide rate, Glide pitch) {
    constexpr float kTickSeconds = 0.03f;
    const std::size_t length = SampleCount(seconds);
    Signal ratchet;
    Dice dice(static_cast<std::uint32_t>(length));
    // The rate is read afresh at each tick: at 20 Hz the next one comes 0.05 seconds later. It
    // must stay above zero for the loop to advance. The last tick may ring on past `seconds`.
    for (float at = 0; at < seconds; at += 1 / rate.At(SampleCount(at), length)) {
        // No two teeth are quite alike.
        const float hz = pitch.At(SampleCount(at), length) * dice.Float(0.95f, 1.05f);
        ratchet.Add(at, dice.Float(0.65f, 1), Tick(hz, kTickSeconds));
    }
    return ratchet;
}

Signal Scatter(const Debris& debris) {
    Signal scatter;
    Dice dice(static_cast<std::uint32_t>(debris.LowHz + debris.HighHz));
    for (int i = 0; i < debris.Count; ++i) {
        // The random part stays below one whole step, so pieces keep their order and progress
        // stays below 1.
        const float progress = (static_cast<float>(i) + dice.Float(0, 0.9f)) / static_cast<float>(debris.Count);
        // The power spreads the pieces evenly by pitch and not by Hz: a value of 0.5 between 3000
        // and 6500 gives about 4416.
        const float hz = debris.LowHz * std::pow(debris.HighHz / debris.LowHz, dice.Value());
        const float level = (1 - 0.8f * progress) * dice.Float(0.6f, 1);
        // Squaring crowds the pieces towards the start: one at progress 0.5 lands after a quarter
        // of the time.
        scatter.Add(debris.Seconds * progress * progress, level, debris.Piece(hz, debris.RingSeconds));
    }
    return scatter;
}

} // namespace stillpoint::sounds
