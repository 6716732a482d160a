#include "content/sounds/Recipes.h"
#include "content/sounds/kit/Finish.h"
#include "content/sounds/kit/Tune.h"

namespace stillpoint::sounds {
namespace {

// A wooden key goes down and its brass catch answers.
SoundClip Button() {
    return OneShot(Mix({{0, 1, Wood(660, 0.11f)},
                        {0, 0.4f, Thump(330, 200, 0.05f)},
                        {0.035f, 0.3f, Tick(2600, 0.035f)},
                        {0.035f, 0.25f, Tine(1568, 0.2f)}})
                       .Reverb(0.1f, 0.22f),
                   Loudness::Soft);
}

// The town is wound up, and the clock strikes.
SoundClip LevelStart() {
    return OneShot(Mix({{0, 0.5f, Ratchet(0.3f, {16, 45}, {1600, 2600})},
                        {0.05f, 0.25f, Whoosh({500, 3500}, 0.33f, 0.27f)},
                        {0.33f, 1, Tune(Bell, 0, 1.3f, "C5+G5+C6")},
                        {0.33f, 0.6f, Bass(131, 0.9f)}})
                       .Reverb(0.22f, 0.8f));
}

// The toy band's fanfare.
SoundClip Win() {
    constexpr float kStep = 0.115f;
    return OneShot(Mix({{0, 0.6f, Tune(Horn, kStep, 0.15f, "E4+G4 G4+C5 C5+E5 . A4+F5 . B4+D5 D5+F5")},
                        {8 * kStep, 0.85f, Tune(Horn, 0, 0.95f, "G4+C5+E5+G5")},
                        {0, 0.5f, Tune(Bass, 4 * kStep, 1.1f, "C3 G2 C3")},
                        {8 * kStep, 0.5f, Tune(Tine, 0.06f, 0.9f, "C6 E6 G6 C7 E7 G7")},
                        {8 * kStep, 0.2f, Burst(7500, 0.9f)}})
                       .Reverb(0.2f, 0.8f));
}

// The music box runs down: the ticks slow and the tune sinks into a minor chord.
SoundClip Fail() {
    return OneShot(Mix({{0, 0.3f, Ratchet(1.15f, {20, 3}, {2300, 1200})},
                        {0, 0.8f, Tune(Tine, 0.08f, 0.9f, "G5 . Eb5 . . D5 . . . B4")},
                        {1.15f, 0.9f, Tune(Tine, 0, 1.5f, "Eb4+G4+C5")},
                        {1.15f, 0.6f, Bass(98, 1.3f)}})
                       .Reverb(0.25f, 0.9f));
}

// An offer unfolds and ends on a question.
SoundClip BuffScreen() {
    return OneShot(Mix({{0, 0.3f, Whoosh({700, 3200}, 0.3f, 0.17f)},
                        {0.06f, 1, Tune(Tine, 0.075f, 0.9f, "G5 C6 D6 G6+D6")},
                        {0.06f, 0.4f, Bass(196, 0.7f)}})
                       .Reverb(0.25f, 0.7f));
}

SoundClip WinBuffScreen() {
    return OneShot(Mix({{0, 0.8f, Tune(Tine, 0.065f, 0.8f, "F5 A5 C6 F6 G5 B5 D6 G6")},
                        {0.55f, 1, Tune(Bell, 0, 1.1f, "C6+E6+G6")},
                        {0, 0.45f, Tune(Bass, 0.275f, 0.7f, "F3 G3 C3")}})
                       .Reverb(0.25f, 0.7f));
}

// Two taps on the anvil, a turn of the screw, and it shines.
SoundClip WeaponUpgrade() {
    return OneShot(Mix({{0, 0.8f, Metal(880, 0.3f)},
                        {0, 0.5f, Wood(300, 0.08f)},
                        {0.13f, 0.9f, Metal(1047, 0.35f)},
                        {0.13f, 0.5f, Wood(340, 0.08f)},
                        {0.2f, 0.4f, Ratchet(0.14f, 45, {2000, 3400})},
                        {0.33f, 0.9f, Tune(Tine, 0.055f, 0.8f, "C6 G6 C7+E6")}})
                       .Reverb(0.2f, 0.6f));
}

// One second: something knocks inside, the key turns and the catch gives.
SoundClip BoxUnlocks() {
    return OneShot(Mix({{0, 0.9f, Tune(Wood, 0.09f, 0.16f, "C4 G3 . D4 A3")},
                        {0.45f, 0.55f, Ratchet(0.36f, {14, 34}, {1500, 2400})},
                        {0.85f, 1, Tin(620, 0.25f)},
                        {0.87f, 0.5f, Spring(330, 0.3f)}})
                       .Reverb(0.15f, 0.4f));
}

// Two and a half seconds of spinning, climbing towards the prize.
SoundClip BoxSpins() {
    const Signal climb =
        Tune(Tine, 0.095f, 0.45f, "C5 E5 G5 E5 | D5 F5 A5 F5 | E5 G5 B5 G5 | F5 A5 C6 A5 | G5 B5 D6 B5 | D6 F6 G6 B6");
    return OneShot(Mix({{0, 1, climb},
                        {0, 0.3f, Ratchet(2.35f, {9, 32}, {1500, 3000})},
                        {0, 0.35f, Whoosh({400, 2800}, 2.5f, 2.2f).Tremolo({3, 13}, 0.8f)}})
                       .Reverb(0.18f, 0.5f));
}

// The lid flies off and coins shower down.
SoundClip BoxReward() {
    return OneShot(Mix({{0, 0.7f, Pop(260, 0.14f)},
                        {0, 0.4f, Burst(5500, 0.4f)},
                        {0.03f, 0.7f, Tune(Horn, 0, 0.65f, "E4+G4+C5")},
                        {0.03f, 1, Tune(Bell, 0.07f, 1.0f, "C6 E6 G6 C7")},
                        {0.2f, 0.4f, Scatter({Metal, 14, 0.9f, 2900, 5200, 0.16f})}})
                       .Reverb(0.22f, 0.8f));
}

constexpr Recipe kRecipes[] = {
    {"Audio/按钮", Button},
    {"Audio/进入游戏关卡开始", LevelStart},
    {"Audio/you_win", Win},
    {"Audio/失败复活界面", Fail},
    {"Audio/buff界面", BuffScreen},
    {"Audio/胜利天赋选择界面", WinBuffScreen},
    {"Audio/武器升级音效", WeaponUpgrade},
    {"Audio/打开箱子1", BoxUnlocks},
    {"Audio/盒子旋转2", BoxSpins},
    {"Audio/获得界面3", BoxReward},
};

} // namespace

std::span<const Recipe> InterfaceRecipes() {
    return kRecipes;
}

} // namespace stillpoint::sounds
