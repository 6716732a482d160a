#include "content/sounds/Recipes.h"
#include "content/sounds/Sounds.h"
#include "content/sounds/kit/Finish.h"
#include "content/sounds/kit/Tune.h"

namespace stillpoint::sounds {
namespace {

// The pedestal's gears whirl her round and lock.
SoundClip Rotate() {
    return OneShot(Mix({{0, 0.7f, Ratchet(0.28f, {40, 65}, {1300, 2200})},
                        {0, 0.4f, Tone(Wave::Saw, 0.32f, {95, 170}).LowPass({500, 1500}, 2).Swell(0.18f)},
                        {0.29f, 1, Tin(310, 0.4f)},
                        {0.29f, 0.6f, Thump(210, 80, 0.18f)}})
                       .Reverb(0.2f, 0.5f));
}

// An alarm clock's twin bells ring three times while the lens winds up.
SoundClip Alarm() {
    const Signal bells = Tune(Bell, 0.048f, 0.3f, "D6 F6 D6 F6 D6 F6 D6 F6 D6 F6 D6 F6");
    const Signal charge = Tone(Wave::Saw, 2.95f, {110, 440}).LowPass({400, 2600}, 2).Tremolo({5, 22}, 0.6f);
    return OneShot(
        Mix({{0, 0.85f, bells}, {0.95f, 0.92f, bells}, {1.9f, 1, bells}, {0, 0.35f, Signal(charge).Swell(2.7f)}})
            .Reverb(0.15f, 0.4f));
}

/// The lens letting go.
Signal Discharge() {
    return Mix({{0, 0.8f, Tone(Wave::Saw, 0.45f, {3800, 300}).LowPass(7000).Strike(0.003f)},
                {0, 0.8f, Burst({7000, 2000}, 0.35f)},
                {0, 0.7f, Thump(260, 70, 0.3f)}});
}

SoundClip RayFired() {
    return OneShot(Mix({{0, 1, Discharge()}, {0.01f, 0.35f, Porcelain(2349, 0.8f)}}).Reverb(0.25f, 0.6f));
}

// The beam burns for two seconds: a throbbing fifth, singing glass and a sizzle.
SoundClip Ray() {
    constexpr float kSeconds = 2;
    Signal hum = Tone(Wave::Saw, kSeconds, 147).Add(0, 0.8f, Tone(Wave::Saw, kSeconds, 221));
    return OneShot(Mix({{0, 1, Discharge()},
                        {0, 0.6f, hum.LowPass({3200, 1100}, 2.5f).Tremolo(13, 0.4f).Fade(0.04f, 0.35f)},
                        {0, 0.1f, Tone(Wave::Sine, kSeconds, 1760, {7, 0.012f}).Fade(0.15f, 0.5f)},
                        {0, 0.16f, Noise(kSeconds).BandPass(5200, 2).Tremolo(31, 0.7f).Fade(0.05f, 0.5f)}})
                       .Reverb(0.12f, 0.3f));
}

// Porcelain chips off a hollow brass body. The body is small enough to ring on a phone.
SoundClip Hit() {
    return OneShot(Mix({{0, 1, Tin(494, 0.7f)},
                        {0, 0.4f, Thump(440, 180, 0.14f)},
                        {0, 0.85f, Burst({4400, 2600}, 0.09f)},
                        {0, 0.7f, Porcelain(1245, 0.45f)},
                        {0.04f, 0.4f, Scatter({Porcelain, 7, 0.3f, 2600, 5200, 0.08f})}})
                       .Drive(1.5f)
                       .Reverb(0.2f, 0.6f),
                   Loudness::Loud);
}

constexpr Recipe kRecipes[] = {
    {kBossRotate, Rotate},     {kBossAlarm, Alarm}, {kBossRay, Ray}, {"Audio/boss激光发射", RayFired},
    {"Audio/boss被击中", Hit},
};

} // namespace

std::span<const Recipe> BossRecipes() {
    return kRecipes;
}

} // namespace stillpoint::sounds
