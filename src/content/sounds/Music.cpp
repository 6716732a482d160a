#include "content/sounds/Music.h"

#include "content/sounds/Recipes.h"
#include "content/sounds/Sounds.h"
#include "content/sounds/kit/Finish.h"

namespace stillpoint::sounds {
namespace {

// The menu's waltz has three strains of eight bars. The first steps down the scale in the bass, the second climbs to
// the top of the comb and comes home, and the third wanders through the minor and ends on the way back to the first.
constexpr float kWaltzBeat = 60.0f / 138;
constexpr float kWaltzBar = 3 * kWaltzBeat;
constexpr int kWaltzBars = 24;

/// In half beats.
constexpr std::string_view kWaltzMelody =
    "G5 .  E5 G5 C6 .  | D6 . .   B5  G5  .   | A5  .  E5 A5 C6 .  | B5 . .  G5 E5  .  | "
    "F5 G5 A5 .  D6 C6 | G5 . E5  .   C5  E5  | F#5 .  A5 .  E5 D5 | G5 . .  .  D5  F5 | "
    "E5 G5 C6 .  E6 .  | D6 . .   B5  G#5 .   | A5  B5 C6 .  E6 .  | G6 . .  E6 Bb5 .  | "
    "A5 .  F6 .  E6 D6 | C6 . Ab5 .   F5  Ab5 | G5  .  B5 .  D6 B5 | C6 . .  .  .   .  | "
    "E6 .  C6 A5 C6 E6 | D6 . B5  G#5 B5  D6  | C6  .  A5 E5 A5 C6 | B5 . .  .  G5  .  | "
    "A5 .  C6 F6 E6 C6 | G5 . C6  E6  D6  C6  | F#5 A5 C6 .  E6 D6 | B5 . A5 G5 F5  D5";

/// In beats.
constexpr std::string_view kWaltzHarmony =
    ". E4+G4 G4+C5 | . D4+G4  G4+B4  | . E4+A4  A4+C5  | . E4+G4  G4+B4  | "
    ". F4+A4 A4+C5 | . E4+G4  E4+G4  | . F#4+C5 F#4+A4 | . G4+B4  F4+B4  | "
    ". E4+G4 G4+C5 | . E4+G#4 G#4+D5 | . E4+A4  A4+C5  | . E4+Bb4 G4+C5  | "
    ". F4+A4 A4+C5 | . F4+Ab4 Ab4+C5 | . F4+B4  G4+D5  | E5 G4+C5 E4+G4  | "
    ". E4+C5 .     | . G#4+D5 .      | . E4+C5  .      | . E4+G4  G4+B4  | "
    ". F4+C5 .     | . G4+C5  .      | . F#4+C5 F#4+A4 | . F4+B4  D4+G4";

/// In bars.
constexpr std::string_view kWaltzBass = "C3 B2 A2 G2 F2 E2 D3 G2 | C3 B2 A2 C3 F2 Ab2 G2 C3 | A2 B2 C3 E3 F3 E3 D3 G2";

/// In bars: bells far off, which join for the last strain.
constexpr std::string_view kWaltzBells = "A5 G#5 E5 G5 F5 E5 D5 G5";

constexpr Part kWaltz[] = {
    {0, 1, Tine, kWaltzBeat / 2, 2.2f, kWaltzMelody},
    {0, 0.55f, Tine, kWaltzBeat, 1.3f, kWaltzHarmony},
    {0, 0.85f, Bass, kWaltzBar, 2.4f, kWaltzBass},
    {16 * kWaltzBar, 0.2f, Bell, kWaltzBar, 2, kWaltzBells},
};

// The dancer's pirouette: three bars in D minor and a last chord, in the four seconds for which her back is turned.
constexpr float kBossBeat = 0.35f;
constexpr Part kBossTune[] = {
    {0, 1, Tine, kBossBeat / 2, 1.1f, "A5 . D6 E6 F6 A6 | G#6 . E6 . B5 D6 | C#6 E6 Bb6 A6 G6 E6 | D6+F6"},
    {0, 0.5f, Tine, kBossBeat, 0.9f, ". F4+A4 A4+D5 | . G#4+D5 B4+E5 | . G4+C#5 A4+E5 | F4+A4"},
    {0, 0.9f, Bass, 3 * kBossBeat, 1.1f, "D3 E3 A2 D3"},
};

SoundClip MenuWaltz() {
    constexpr float kSeconds = kWaltzBars * kWaltzBar;
    constexpr float kLongestTail = 4;
    Signal waltz;
    waltz.Samples.reserve(SampleCount(kSeconds + kLongestTail));

    for (const Part& part : kWaltz) AddTune(waltz, part);
    // The escapement ticks quietly on the second and third beats.
    const Signal ticking = Mix({{0, 0.09f, Wood(1320, 0.05f)}, {kWaltzBeat, 0.07f, Wood(990, 0.05f)}});
    for (int bar = 0; bar < kWaltzBars; ++bar) waltz.Add(static_cast<float>(bar) * kWaltzBar + kWaltzBeat, 1, ticking);

    return Loop(std::move(waltz.Reverb(0.25f, 1.5f)), kSeconds, Loudness::Normal);
}

SoundClip BossTune() {
    Signal tune;
    for (const Part& part : kBossTune) AddTune(tune, part);
    return OneShot(std::move(tune.Reverb(0.22f, 0.8f)));
}

constexpr Recipe kRecipes[] = {
    {"Audio/封面bgm", MenuWaltz},
    {kBossMusic, BossTune},
};

} // namespace

std::span<const Recipe> MusicRecipes() {
    return kRecipes;
}

std::span<const Part> MenuWaltzParts() {
    return kWaltz;
}

std::span<const Part> BossTuneParts() {
    return kBossTune;
}

} // namespace stillpoint::sounds
