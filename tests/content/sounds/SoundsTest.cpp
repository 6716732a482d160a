/*
 * Measures the game's sounds as plain sample arrays, without playing them on a device. The helpers
 * at the top turn samples into peaks, levels and onsets, and OnAPhone filters a clip first
 * wherever the question is what a small speaker gives out. The fixture registers the clips in a
 * fresh catalogue for each test, which then loads them by path. The last two tests need no
 * catalogue: they build tunes from their parts and from a written score.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <span>
#include <vector>

#include "content/sounds/Music.h"
#include "content/sounds/Sounds.h"
#include "engine/scene/Catalogue.h"

namespace stillpoint::sounds {
namespace {

using Samples = std::span<const float>;

constexpr const char* kMenuMusic = "Audio/封面bgm";
const std::set<std::string> kLoops{kMenuMusic, kPlayerFootsteps, kEnemyFootsteps};

float Peak(Samples samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

// The range is multiplied by itself, which sums the squares. The start value 0.0f also sets the
// type of the sum; a plain 0 would cut each partial sum to an integer.
float Energy(Samples samples) {
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f);
}

float RootMeanSquare(Samples samples) {
    return std::sqrt(Energy(samples) / samples.size());
}

// The factor is 20 because the ratio is one of amplitudes, not energies: half the level is about
// -6 dB, double about +6.
float Decibels(float ratio) {
    return 20 * std::log10(ratio);
}

/// What a phone's small speaker plays of a clip at a pitch: next to nothing below 300 Hz, which slow motion moves up.
std::vector<float> OnAPhone(Samples samples, float pitch = 1) {
    // Playback at a lower pitch moves each frequency down by that factor, so the cut in the
    // recording moves up. At pitch 0.15 it lies at 300 / 0.15 = 2000 Hz.
    const float lowest = 300 / pitch;
    Signal heard;
    heard.Samples.assign(samples.begin(), samples.end());
    // The second pass steepens the slope, so that bass is pressed down harder than one filter
    // would manage.
    return std::move(heard.HighPass(lowest).HighPass(lowest).Samples);
}

/// The level of the loudest `seconds`, a fifth of a second unless said otherwise.
float Loudest(Samples samples, float seconds = 0.2f) {
    // A clip shorter than the window is measured whole. Without the limit the loop would never run
    // and the clip would pass for silent.
    const std::size_t window = std::min(SampleCount(seconds), samples.size());
    float loudest = 0;
    // Windows overlap by three quarters, so a short burst is not missed by falling across two of
    // them. The lower bound of 1 keeps the loop moving when a window has fewer than four samples.
    for (std::size_t start = 0; start + window <= samples.size(); start += std::max<std::size_t>(window / 4, 1)) {
        loudest = std::max(loudest, RootMeanSquare(samples.subspan(start, window)));
    }
    return loudest;
}

/// When the loudest few milliseconds begin.
float Impact(Samples samples) {
    const std::size_t window = SampleCount(0.005f);
    std::size_t loudest = 0;
    for (std::size_t start = 0; start + window <= samples.size(); start += SampleCount(0.001f)) {
        // The strict comparison keeps the earliest of equally loud places. A silent clip, or one
        // shorter than five milliseconds, therefore gives 0.
        if (RootMeanSquare(samples.subspan(start, window)) > RootMeanSquare(samples.subspan(loudest, window))) {
            loudest = start;
        }
    }
    return static_cast<float>(loudest) / kRate;
}

/// The share of the energy that a phone plays at a pitch.
float ShareOnAPhone(Samples samples, float pitch) {
    return Energy(OnAPhone(samples, pitch)) / Energy(samples);
}

class Sounds : public testing::Test {
protected:
    Sounds() { Register(catalogue); }

    const SoundClip& Clip(const std::string& path) { return *catalogue.Load<SoundClip>(path); }
    std::vector<float> Wave(const std::string& path) { return Clip(path).Wave(); }

    Catalogue catalogue;
};

TEST_F(Sounds, EveryClipIsItsOwnEvenlyLoudAndFreeOfClippingAndClicks) {
    std::set<std::vector<float>> distinct;
    for (const std::string& path : catalogue.MediaPaths<SoundClip>()) {
        SCOPED_TRACE(path);
        ASSERT_GT(Clip(path).Seconds(), 0.1);
        // Samples is only a view, so the vector needs a name that outlives it.
        const std::vector<float> wave = Wave(path);
        const Samples samples = wave;
        distinct.insert(wave);

        EXPECT_GT(Loudest(OnAPhone(samples)), 0.04f);
        EXPECT_LT(Loudest(OnAPhone(samples)), 0.22f);
        EXPECT_LT(Loudest(samples), 0.28f) << "Too loud for its bass";
        EXPECT_LT(Peak(samples), 0.95f);
        // The mean has to lie near zero, for a constant offset eats headroom and clicks where the
        // clip starts or stops.
        EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / samples.size(), 0, 0.003f);
        // Loops need no quiet ends, as their last sample runs on into the first; the seam test
        // covers them instead.
        if (kLoops.contains(path)) continue;
        EXPECT_LT(Peak(samples.first(2)), 0.005f);
        EXPECT_LT(Peak(samples.last(SampleCount(0.02f))), 0.01f) << "The tail is cut off";
    }
    // Two paths with identical samples fall together in the set and leave the count short. Adding
    // or removing a clip changes this number as well.
    EXPECT_EQ(distinct.size(), 41u);
}

TEST_F(Sounds, LoopsRunOnAcrossTheirSeam) {
    for (const std::string& path : kLoops) {
        const std::vector<float> wave = Wave(path);
        const Samples samples = wave;
        // A smooth wave goes on nearly in a straight line from one sample to the next.
        const float expected = 2 * samples.back() - samples[samples.size() - 2];
        EXPECT_NEAR(samples.front(), expected, 0.1f * Peak(samples.last(100)) + 0.001f) << path;
    }
}

TEST_F(Sounds, TheMenuMusicIsLongAndNeverFallsSilent) {
    EXPECT_GT(Clip(kMenuMusic).Seconds(), 20);
    const std::vector<float> wave = Wave(kMenuMusic);
    const Samples samples = wave;
    const std::size_t window = SampleCount(0.25f);
    // Going backwards covers the very end with a full window; a remainder shorter than a window is
    // left over at the start. Checking the size before each turn keeps the unsigned position from
    // wrapping below zero.
    for (std::size_t end = samples.size(); end >= window; end -= window) {
        ASSERT_GT(RootMeanSquare(samples.subspan(end - window, window)), 0.005f) << "before " << end / kRate << " s";
    }
}

TEST_F(Sounds, TheBossClipsFitTheStepsOfHerCycle) {
    EXPECT_NEAR(Clip(kBossMusic).Seconds(), 4, 0.3);
    EXPECT_NEAR(Clip(kBossAlarm).Seconds(), 3, 0.3);
    EXPECT_NEAR(Clip(kBossRay).Seconds(), 2, 0.3);
}

TEST_F(Sounds, WorldSoundsAreHeardOnAPhoneInSlowMotion) {
    constexpr float kPitch = 0.15f;
    for (const char* path :
         {"Audio/手枪", "Audio/步枪开枪", "Audio/钞票枪", "Audio/开枪后上膛的声音", "Audio/油桶爆炸", "Audio/拳1",
          "Audio/拳2", "Audio/拳3", "Audio/砍1", "Audio/砍2", "Audio/激光剑", "Audio/扔东西", "Audio/敌人被击碎",
          "Audio/敌人跳跃", "Audio/糖果击败特效 音效", kEnemyFootsteps}) {
        SCOPED_TRACE(path);
        const std::vector<float> wave = Wave(path);
        const Samples samples = wave;
        // A fifth of a second as slow motion plays it.
        EXPECT_GT(Decibels(Loudest(OnAPhone(samples, kPitch), 0.2f * kPitch)), -22);
        EXPECT_GT(ShareOnAPhone(samples, kPitch), 0.15f) << "Slowed down, it is nearly all rumble";
    }
}

// The quietest sound of each kind measured against the one that it is heard beside.
TEST_F(Sounds, OnAPhoneEachSoundIsAsLoudAsItsPart) {
    const struct {
        const char* Path;
        const char* Beside;
        float LeastDecibels;
    } kCases[] = {
        // The fists are the weapon that a player starts with, and should hit as hard as a blade.
        {"Audio/拳1", "Audio/砍1", -1.5f},
        {"Audio/拳2", "Audio/砍1", -1.5f},
        {"Audio/拳3", "Audio/砍1", -1.5f},
        // Walking is quieter than shooting, yet still heard beside it.
        {kPlayerFootsteps, "Audio/手枪", -9},
        // The only sign that a blow on the boss has told.
        {"Audio/boss被击中", "Audio/砍1", 2},
    };
    // The limits are ratios in decibels: -1.5 allows about 0.84 of the other sound's level and -9
    // about 0.35, while 2 asks for about 1.26 times as much.
    for (const auto& [path, beside, least] : kCases) {
        const float level = Loudest(OnAPhone(Wave(path)));
        EXPECT_GT(Decibels(level / Loudest(OnAPhone(Wave(beside)))), least) << path << " beside " << beside;
    }
}

TEST_F(Sounds, APunchCracksTheMomentItIsThrown) {
    for (const char* path : {"Audio/拳1", "Audio/拳2", "Audio/拳3"}) {
        EXPECT_LT(Impact(OnAPhone(Wave(path))), 0.01f) << path;
    }
}

TEST(Music, TheBassAndTheHarmonyAreHeardOnAPhone) {
    for (const auto& [piece, parts] : {std::pair{"waltz", MenuWaltzParts()}, std::pair{"boss tune", BossTuneParts()}}) {
        const auto levelOf = [&](std::size_t line) {
            Signal played;
            AddTune(played, parts[line]);
            return RootMeanSquare(OnAPhone(played.Samples));
        };
        const float melody = levelOf(0);
        EXPECT_GT(Decibels(levelOf(1) / melody), -12) << "The harmony of the " << piece;
        EXPECT_GT(Decibels(levelOf(2) / melody), -12) << "The bass of the " << piece;
    }
}

TEST(SoundKit, AScoreIsPlayedInTuneAndInTime) {
    const Voice plain = [](float hz, float seconds) { return Ring(hz, seconds, {{1, 1, 1}}); };
    // Every entry lasts one second, the dot being a rest, and the bar line takes no time. So the
    // notes begin at 0, 2 and 3.
    const Signal tune = Tune(plain, 1, 1, "A4 . | F#5 Bb2");
    const auto hzAt = [&](float second) {
        const Samples note = Samples(tune.Samples).subspan(SampleCount(second), SampleCount(0.5f));
        int crossings = 0;
        // A plain tone crosses zero twice a cycle, so the crossings in half a second equal its
        // frequency: 440 Hz makes 220 cycles and 440 crossings. In the rest the products are 0,
        // which is not counted.
        for (std::size_t i = 1; i < note.size(); ++i) crossings += note[i - 1] * note[i] < 0;
        return crossings;
    };
    EXPECT_NEAR(hzAt(0), 440, 2);
    EXPECT_EQ(hzAt(1), 0);
    EXPECT_NEAR(hzAt(2), 740, 2);
    EXPECT_NEAR(hzAt(3), 117, 2);
}

} // namespace
} // namespace stillpoint::sounds
