#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <span>

#include "content/sounds/Sounds.h"
#include "content/sounds/kit/Tune.h"
#include "engine/scene/Catalogue.h"

namespace stillpoint::sounds {
namespace {

using Samples = std::span<const float>;

constexpr const char* kMenuMusic = "Audio/封面bgm";
const std::set<std::string> kLoops{kMenuMusic, kPlayerFootsteps, kEnemyFootsteps};

float Peak(Samples samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

float RootMeanSquare(Samples samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f) / samples.size());
}

/// The level of the loudest fifth of a second.
float Loudest(Samples samples) {
    const std::size_t window = std::min(SampleCount(0.2f), samples.size());
    float loudest = 0;
    for (std::size_t start = 0; start + window <= samples.size(); start += window / 2) {
        loudest = std::max(loudest, RootMeanSquare(samples.subspan(start, window)));
    }
    return loudest;
}

class Sounds : public testing::Test {
protected:
    Sounds() { Register(catalogue); }

    const SoundClip& Clip(const std::string& path) { return *catalogue.Load<SoundClip>(path); }

    Catalogue catalogue;
};

TEST_F(Sounds, EveryClipIsItsOwnEvenlyLoudAndFreeOfClippingAndClicks) {
    std::set<std::vector<float>> distinct;
    for (const std::string& path : catalogue.MediaPaths<SoundClip>()) {
        SCOPED_TRACE(path);
        ASSERT_GT(Clip(path).Seconds(), 0.1);
        const Samples samples = Clip(path).Samples;
        distinct.insert(Clip(path).Samples);

        EXPECT_GT(Loudest(samples), 0.035f);
        EXPECT_LT(Loudest(samples), 0.28f);
        EXPECT_LT(Peak(samples), 0.95f);
        EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / samples.size(), 0, 0.003f);
        if (kLoops.contains(path)) continue;
        EXPECT_LT(Peak(samples.first(2)), 0.005f);
        EXPECT_LT(Peak(samples.last(SampleCount(0.02f))), 0.01f) << "The tail is cut off";
    }
    EXPECT_EQ(distinct.size(), 41u);
}

TEST_F(Sounds, LoopsRunOnAcrossTheirSeam) {
    for (const std::string& path : kLoops) {
        const Samples samples = Clip(path).Samples;
        // A smooth wave goes on nearly in a straight line from one sample to the next.
        const float expected = 2 * samples.back() - samples[samples.size() - 2];
        EXPECT_NEAR(samples.front(), expected, 0.1f * Peak(samples.last(100)) + 0.001f) << path;
    }
}

TEST_F(Sounds, TheMenuMusicIsLongAndNeverFallsSilent) {
    EXPECT_GT(Clip(kMenuMusic).Seconds(), 20);
    const Samples samples = Clip(kMenuMusic).Samples;
    const std::size_t window = SampleCount(0.25f);
    for (std::size_t end = samples.size(); end >= window; end -= window) {
        ASSERT_GT(RootMeanSquare(samples.subspan(end - window, window)), 0.005f) << "before " << end / kRate << " s";
    }
}

TEST_F(Sounds, TheBossClipsFitTheStepsOfHerCycle) {
    EXPECT_NEAR(Clip(kBossMusic).Seconds(), 4, 0.3);
    EXPECT_NEAR(Clip(kBossAlarm).Seconds(), 3, 0.3);
    EXPECT_NEAR(Clip(kBossRay).Seconds(), 2, 0.3);
}

TEST_F(Sounds, WorldSoundsStayAboveASmallSpeakersBassInSlowMotion) {
    constexpr float kLowestHeard = 200 / 0.15f;
    for (const char* path :
         {"Audio/手枪", "Audio/步枪开枪", "Audio/钞票枪", "Audio/开枪后上膛的声音", "Audio/油桶爆炸", "Audio/拳1",
          "Audio/拳2", "Audio/拳3", "Audio/砍1", "Audio/砍2", "Audio/激光剑", "Audio/扔东西", "Audio/敌人被击碎",
          "Audio/敌人跳跃", "Audio/糖果击败特效 音效", kEnemyFootsteps}) {
        Signal heard;
        heard.Samples = Clip(path).Samples;
        EXPECT_GT(Loudest(heard.HighPass(kLowestHeard).Samples), 0.03f) << path;
    }
}

TEST(SoundKit, AScoreIsPlayedInTuneAndInTime) {
    const Voice plain = [](float hz, float seconds) { return Ring(hz, seconds, {{1, 1, 1}}); };
    const Signal tune = Tune(plain, 1, 1, "A4 . | F#5 Bb2");
    const auto hzAt = [&](float second) {
        const Samples note = Samples(tune.Samples).subspan(SampleCount(second), SampleCount(0.5f));
        int crossings = 0;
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
