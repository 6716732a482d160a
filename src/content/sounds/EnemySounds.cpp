#include "content/sounds/Recipes.h"
#include "content/sounds/Sounds.h"
#include "content/sounds/kit/Finish.h"
#include "content/sounds/kit/Tune.h"

namespace stillpoint::sounds {
namespace {

// The shell bursts, the mainspring escapes, and shards and cogs bounce away.
SoundClip Shatter() {
    return OneShot(Mix({{0, 0.9f, Burst({5200, 2000}, 0.2f)},
                        {0, 0.6f, Thump(270, 95, 0.16f)},
                        {0, 0.7f, Tin(460, 0.3f)},
                        {0.01f, 0.75f, Scatter({Porcelain, 20, 0.55f, 1900, 5600, 0.09f})},
                        {0.06f, 0.4f, Spring(290, 0.5f)},
                        {0.16f, 0.35f, Scatter({Metal, 7, 0.55f, 1300, 3400, 0.2f})}})
                       .Reverb(0.16f, 0.45f));
}

// A fairground target rung dead centre.
SoundClip HeadShot() {
    return OneShot(Mix({{0, 0.7f, Wood(780, 0.09f)},
                        {0, 0.5f, Burst(4500, 0.05f)},
                        {0.005f, 0.8f, Bell(1319, 0.7f)},
                        {0.075f, 0.9f, Bell(1976, 1.0f)}})
                       .Reverb(0.2f, 0.6f));
}

// A latch lets go and the legs' springs throw the body up. The springs are tight and the latch is small, so that the
// jump still twangs in slow motion.
SoundClip Jump() {
    return OneShot(Mix({{0, 0.8f, Tick(5200, 0.04f)},
                        {0, 0.3f, Thump(420, 260, 0.07f)},
                        {0.015f, 1, Spring(820, 0.5f)},
                        {0.02f, 0.5f, Metal(3100, 0.3f)},
                        {0.04f, 0.4f, Whoosh({3500, 9000}, 0.3f, 0.1f)}})
                       .Reverb(0.12f, 0.3f));
}

// The warning before the knife: the works race and the bellows give a reedy snarl.
SoundClip BattleCry() {
    const Signal reed = Tone(Wave::Saw, 0.42f, {210, 340, 0.16f}, {29, 0.06f});
    return OneShot(Mix({{0, 0.55f, Ratchet(0.24f, {28, 70}, {1700, 3200})},
                        {0.08f, 1, Signal(reed).BandPass({520, 1050}, 3.5f).Swell(0.14f)},
                        {0.08f, 0.6f, Signal(reed).BandPass({2300, 1500}, 4).Swell(0.14f)}})
                       .Reverb(0.15f, 0.35f));
}

// Sweets pop out of their wrappers over a sugary run of notes.
SoundClip CandyBurst() {
    return OneShot(Mix({{0, 1, Pop(330, 0.14f)},
                        {0, 0.6f, Burst(4200, 0.09f)},
                        {0.04f, 0.7f, Scatter({Pop, 11, 0.4f, 700, 2600, 0.07f})},
                        {0.05f, 0.7f, Tune(Tine, 0.05f, 0.4f, "C7 E7 G7 A7 C8")}})
                       .Reverb(0.18f, 0.45f));
}

Signal TinFoot(float hz) {
    return Mix(
        {{0, 1, Tin(hz, 0.14f)}, {0, 0.5f, Thump(hz * 0.4f, hz * 0.2f, 0.07f)}, {0, 0.6f, Burst(hz * 5, 0.05f)}});
}

// Tin feet at a run, with the key ticking round behind them.
SoundClip Footsteps() {
    constexpr float kStride = 0.24f;
    constexpr float kSeconds = 4 * kStride;
    return Loop(Mix({{0.005f, 1, TinFoot(690)},
                     {0.005f + kStride, 0.85f, TinFoot(580)},
                     {0.005f + 2 * kStride, 0.95f, TinFoot(720)},
                     {0.005f + 3 * kStride, 0.8f, TinFoot(560)},
                     {0.035f, 0.3f, Ratchet(kSeconds - 0.01f, 4 / kStride, 3600)}})
                    .Reverb(0.08f, 0.2f),
                kSeconds, Loudness::Soft);
}

constexpr Recipe kRecipes[] = {
    {"Audio/敌人被击碎", Shatter},
    {"Audio/爆头", HeadShot},
    {"Audio/敌人跳跃", Jump},
    {"Audio/敌人音效", BattleCry},
    {"Audio/糖果击败特效 音效", CandyBurst},
    {kEnemyFootsteps, Footsteps},
};

} // namespace

std::span<const Recipe> EnemyRecipes() {
    return kRecipes;
}

} // namespace stillpoint::sounds
