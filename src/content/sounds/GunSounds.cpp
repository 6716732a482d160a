#include "content/sounds/Recipes.h"
#include "content/sounds/kit/Finish.h"
#include "content/sounds/kit/Voices.h"

namespace stillpoint::sounds {
namespace {

// A cap pistol with some weight to it; the hammer rings afterwards.
SoundClip Pistol() {
    return OneShot(Mix({{0, 1, Blast({9000, 900}, 0.3f)},
                        {0, 0.8f, Burst({5200, 2600}, 0.16f)},
                        {0, 0.75f, Thump(320, 85, 0.22f)},
                        {0.004f, 0.25f, Metal(1480, 0.28f)},
                        {0.12f, 0.22f, Tick(2900, 0.05f)}})
                       .Drive(1.6f)
                       .Reverb(0.2f, 0.55f),
                   Loudness::Loud);
}

// Dry and short, since it comes in bursts; a spent case tinkles away.
SoundClip Rifle() {
    return OneShot(Mix({{0, 1, Blast({12000, 1800}, 0.19f)},
                        {0, 0.7f, Burst({3400, 6000}, 0.11f)},
                        {0, 0.7f, Thump(430, 110, 0.14f)},
                        {0.045f, 0.3f, Tin(830, 0.1f)},
                        {0.16f, 0.08f, Metal(4100, 0.16f)}})
                       .Drive(2)
                       .Reverb(0.16f, 0.4f));
}

SoundClip SubmachineGun() {
    const Signal shot =
        Mix({{0, 1, Blast({10000, 2400}, 0.1f)}, {0, 0.6f, Thump(520, 150, 0.08f)}, {0.02f, 0.4f, Tick(3300, 0.04f)}});
    return OneShot(Mix({{0, 1, shot}, {0.075f, 0.85f, shot}, {0.15f, 0.92f, shot}}).Reverb(0.15f, 0.35f));
}

// A puff of air, fluttering paper and the bell of a till.
SoundClip BanknoteGun() {
    return OneShot(Mix({{0, 0.8f, Thump(480, 160, 0.11f)},
                        {0, 0.8f, Burst({1800, 4200}, 0.09f)},
                        {0.02f, 0.7f, Whoosh({5200, 2800}, 0.3f, 0.04f).Tremolo({48, 26}, 0.95f)},
                        {0.05f, 0.45f, Bell(2349, 0.5f)}})
                       .Reverb(0.14f, 0.4f));
}

// The hammer falls on nothing and the slack spring buzzes.
SoundClip EmptyChamber() {
    return OneShot(Mix({{0, 0.8f, Tick(2500, 0.06f)},
                        {0, 0.5f, Wood(620, 0.08f)},
                        {0.085f, 1, Tin(1150, 0.16f)},
                        {0.09f, 0.3f, Spring(540, 0.18f)}})
                       .Reverb(0.1f, 0.25f),
                   Loudness::Soft);
}

// The slide is drawn back and snaps home.
SoundClip GunInHand() {
    return OneShot(Mix({{0, 0.6f, Tin(760, 0.1f)},
                        {0.02f, 0.3f, Whoosh({1700, 3600}, 0.13f, 0.08f)},
                        {0.03f, 0.45f, Ratchet(0.09f, 55, {2000, 2700})},
                        {0.18f, 1, Tin(540, 0.2f)},
                        {0.18f, 0.6f, Burst(3200, 0.04f)},
                        {0.18f, 0.5f, Thump(300, 140, 0.09f)}})
                       .Drive(1.5f)
                       .Reverb(0.12f, 0.3f));
}

// A crack, a rolling boom, the drum's own clang and pieces raining down.
SoundClip BarrelExplosion() {
    return OneShot(Mix({{0, 1, Blast({7000, 160, 0.9f}, 1.6f)},
                        {0, 0.9f, Burst({5500, 1900}, 0.7f)},
                        {0, 0.8f, Thump(190, 42, 0.8f)},
                        {0.01f, 0.35f, Tin(210, 0.9f)},
                        {0.09f, 0.5f, Blast({4500, 400}, 0.6f)},
                        {0.2f, 0.17f, Scatter({Tin, 12, 0.9f, 700, 2300, 0.12f})}})
                       .Drive(1.8f)
                       .Reverb(0.22f, 0.9f),
                   Loudness::Loud);
}

constexpr Recipe kRecipes[] = {
    {"Audio/手枪", Pistol},
    {"Audio/步枪开枪", Rifle},
    {"Audio/冲锋枪", SubmachineGun},
    {"Audio/钞票枪", BanknoteGun},
    {"Audio/开枪后上膛的声音", EmptyChamber},
    {"Audio/拾取枪到手里后播放", GunInHand},
    {"Audio/油桶爆炸", BarrelExplosion},
};

} // namespace

std::span<const Recipe> GunRecipes() {
    return kRecipes;
}

} // namespace stillpoint::sounds
