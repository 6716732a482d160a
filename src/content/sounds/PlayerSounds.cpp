#include "content/sounds/Recipes.h"
#include "content/sounds/Sounds.h"
#include "content/sounds/kit/Finish.h"
#include "content/sounds/kit/Voices.h"

namespace stillpoint::sounds {
namespace {

/// A fist landing the moment it is thrown: the knuckles crack, the body knocks and a short thud gives it weight.
/// Slow motion takes the crack down to a knock and the knock down to a thud; the thud is felt, not heard.
Signal Blow(Glide crack, float knockHz, float seconds) {
    return Mix({{0, 1, Burst(crack, seconds * 0.5f)},
                {0, 0.6f, Noise(0.03f).HighPass(3500).Strike(0.0005f)},
                {0.002f, 0.8f, Wood(knockHz, seconds * 0.7f)},
                {0.002f, 0.45f, Thump(knockHz * 0.7f, knockHz * 0.35f, seconds * 0.6f)}})
        .Drive(1.8f);
}

SoundClip Jab() {
    return OneShot(Blow({4200, 2100}, 560, 0.16f).Reverb(0.1f, 0.25f));
}

SoundClip Cross() {
    return OneShot(Blow({3600, 1800}, 470, 0.19f).Reverb(0.1f, 0.28f));
}

// The last of the three comes up from below and rattles the tin it lands on.
SoundClip Uppercut() {
    return OneShot(Mix({{0, 1, Blow({4800, 1900}, 410, 0.24f)}, {0.004f, 0.4f, Tin(620, 0.22f)}}).Reverb(0.14f, 0.35f));
}

SoundClip Forehand() {
    return OneShot(Mix({{0, 1, Whoosh({1300, 6200}, 0.24f, 0.11f)},
                        {0.01f, 0.5f, Whoosh({350, 900}, 0.21f, 0.1f)},
                        {0.09f, 0.25f, Metal(2640, 0.4f).Fade(0.02f, 0)}})
                       .Reverb(0.12f, 0.3f));
}

SoundClip Backhand() {
    return OneShot(Mix({{0, 1, Whoosh({5800, 1400}, 0.27f, 0.09f)},
                        {0, 0.5f, Whoosh({950, 320}, 0.25f, 0.1f)},
                        {0.07f, 0.25f, Metal(2210, 0.42f).Fade(0.02f, 0)}})
                       .Reverb(0.12f, 0.3f));
}

// A crackling arc drawn through the air, with a glassy whistle on top.
SoundClip LaserSword() {
    return OneShot(Mix({{0, 1, Tone(Wave::Saw, 0.38f, {330, 170}, {37, 0.05f}).BandPass({4800, 1500}, 2).Swell(0.08f)},
                        {0, 0.35f, Tone(Wave::Saw, 0.36f, {165, 110}).LowPass(900).Swell(0.1f)},
                        {0.02f, 0.3f, Tone(Wave::Sine, 0.32f, {4400, 2100}, {45, 0.03f}).Swell(0.06f)},
                        {0.03f, 0.4f, Scatter({Tick, 9, 0.26f, 3000, 6500, 0.02f})}})
                       .Reverb(0.18f, 0.4f));
}

// The sleeve flaps, then the weapon tumbles away end over end.
SoundClip Throw() {
    return OneShot(Mix({{0, 0.45f, Whoosh({700, 1700}, 0.16f, 0.1f)},
                        {0.1f, 1, Whoosh({4200, 1400}, 0.44f, 0.08f).Tremolo({19, 12}, 0.8f)},
                        {0.1f, 0.45f, Whoosh({800, 380}, 0.3f, 0.07f)}})
                       .Reverb(0.1f, 0.3f));
}

SoundClip Grab() {
    return OneShot(Mix({{0, 0.6f, Whoosh({900, 3000}, 0.14f, 0.08f)},
                        {0.06f, 0.9f, Pop(420, 0.12f)},
                        {0.09f, 0.6f, Tine(1568, 0.35f)}})
                       .Reverb(0.14f, 0.3f),
                   Loudness::Soft);
}

// The grip meets the palm and the blade sings.
SoundClip BladeInHand() {
    return OneShot(Mix({{0, 0.8f, Wood(340, 0.09f)},
                        {0.01f, 0.55f, Whoosh({3200, 7500}, 0.2f, 0.13f)},
                        {0.13f, 0.8f, Metal(1870, 0.7f).Fade(0.008f, 0)}})
                       .Reverb(0.16f, 0.4f),
                   Loudness::Soft);
}

/// A leather sole on a hard floor: the heel knocks and the toe taps and scuffs, both bright enough for a phone.
Signal Step(float hz) {
    return Mix({{0, 0.35f, Thump(hz * 1.6f, hz, 0.06f)},
                {0, 1, Wood(hz * 9, 0.06f)},
                {0.002f, 0.6f, Burst(hz * 12, 0.04f)},
                {0.06f, 0.6f, Wood(hz * 14, 0.04f)},
                {0.062f, 0.45f, Burst({hz * 19, hz * 12}, 0.08f)}});
}

SoundClip Footsteps() {
    constexpr float kStride = 0.33f;
    return Loop(Mix({{0.01f, 1, Step(190)},
                     {0.01f + kStride, 0.8f, Step(165)},
                     {0.01f + 2 * kStride, 0.92f, Step(200)},
                     {0.01f + 3 * kStride, 0.84f, Step(172)}})
                    .Reverb(0.1f, 0.25f),
                4 * kStride, Loudness::Soft);
}

/// Air through a mouth whose lowest resonance is `mouth`.
Signal Breath(Glide mouth, float seconds, float peak) {
    return Mix({{0, 1, Noise(seconds).BandPass(mouth, 5)},
                {0, 0.8f, Noise(seconds).BandPass({mouth.From * 1.7f, mouth.To * 1.7f}, 6)},
                {0, 0.35f, Noise(seconds).BandPass(2650, 7)}})
        .LowPass(3800)
        .Swell(peak);
}

// Out, in, and a longer out.
SoundClip Gasp() {
    return OneShot(Mix({{0, 1, Breath({790, 660}, 0.42f, 0.07f)},
                        {0.42f, 0.45f, Breath({880, 1120}, 0.36f, 0.24f)},
                        {0.82f, 0.8f, Breath({740, 560}, 0.7f, 0.1f)}}),
                   Loudness::Faint);
}

constexpr Recipe kRecipes[] = {
    {"Audio/拳1", Jab},
    {"Audio/拳2", Cross},
    {"Audio/拳3", Uppercut},
    {"Audio/砍1", Forehand},
    {"Audio/砍2", Backhand},
    {"Audio/激光剑", LaserSword},
    {"Audio/扔东西", Throw},
    {"Audio/拾取武器的一瞬间", Grab},
    {"Audio/拾取刀到手里后播放", BladeInHand},
    {kPlayerFootsteps, Footsteps},
    {kPlayerGasp, Gasp},
};

} // namespace

std::span<const Recipe> PlayerRecipes() {
    return kRecipes;
}

} // namespace stillpoint::sounds
