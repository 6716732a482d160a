/*
 * Tests sound from two sides. The Audio tests follow a source's own account of whether it is
 * playing, using engine time alone; the Mixer tests also render through a loopback device and
 * measure what comes out. Engine steps and listening advance separately, so a test chooses which
 * of the two clocks moves, and some depend on them drifting apart.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "support/Hearing.h"
#include "support/TestEngine.h"

namespace stillpoint {
namespace {

constexpr float kToneHz = 2000;
constexpr float kSilent = 1e-4f;

/// An engine with one source, whose clip is a second of a plain tone.
class Audio : public testing::Test {
protected:
    Audio() {
        std::vector<float> tone(SoundClip::kSampleRate);
        for (std::size_t i = 0; i < tone.size(); ++i) {
            tone[i] = 0.5f * std::sin(2 * kPi * kToneHz * static_cast<float>(i) / SoundClip::kSampleRate);
        }
        source.Clip = std::make_shared<SoundClip>(SoundClip::FromWave(tone));
    }

    float SecondsUntilItEnds() {
        int frames = 0;
        // The limit on frames turns a sound that does not end into a failed expectation instead of
        // an endless loop.
        for (; source.IsPlaying() && frames < 1000; ++frames) engine.Step();
        return frames * kFrameSeconds;
    }

    TestEngine engine;
    Object& speaker = Scene::Get().Create("Speaker");
    AudioSource& source = speaker.Add<AudioSource>();
};

TEST_F(Audio, LastsByRealTimePitchAndDelay) {
    struct Case {
        float TimeScale, Pitch, Delay, Seconds;
    };
    // The length is one second divided by the pitch, plus the delay: 1 / 0.5 + 0.75 = 2.75. The
    // time scale has no part in it.
    for (const Case& c : {Case{1, 1, 0, 1}, {0.03f, 1, 0, 1}, {0.03f, 0.15f, 0, 6.67f}, {1, 0.5f, 0.75f, 2.75f}}) {
        Time::Get().SetScale(c.TimeScale);
        source.Pitch = c.Pitch;
        source.PlayDelayed(c.Delay);
        EXPECT_NEAR(SecondsUntilItEnds(), c.Seconds, 0.05f);
    }
}

TEST_F(Audio, ALoopPlaysUntilHiddenAndNothingPlaysWithoutAClip) {
    source.Loop = true;
    source.Play();
    engine.Run(3);
    EXPECT_TRUE(source.IsPlaying());

    speaker.SetActive(false);
    // Showing the object again does not resume the loop that hiding it stopped.
    speaker.SetActive(true);
    EXPECT_FALSE(source.IsPlaying());

    source.Clip = nullptr;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, RunsSilentWithoutADevice) {
    // Set before the device is made, because OpenAL Soft picks its driver from this when it opens
    // one.
    setenv("ALSOFT_DRIVERS", "none-at-all", 1);
    SoundDevice device;
    ASSERT_FALSE(device.IsOpen());
    source.Play();
    device.Update();
    // The source keeps its own time, so it ends after a second though nothing is heard.
    EXPECT_NEAR(SecondsUntilItEnds(), 1, 0.05f);
}

class Mixer : public Audio {
protected:
    Heard ListenTo(Vec3 position) {
        speaker.SetPosition(position);
        // Playing again here gives each measurement a sound that has just begun.
        source.Play();
        return Listen(device);
    }

    SoundDevice device{SoundDevice::Output::Loopback};
};

TEST_F(Mixer, AWorldSoundComesFromItsSideOfTheListener) {
    Object& ears = Scene::Get().Create("Ears");
    ears.Add<AudioListener>();
    ears.SetPosition({20, 1, 20});
    source.SpatialBlend = 1;

    struct Case {
        float Yaw;
        Vec3 ToTheRight;
    };
    // Each offset is to the right for that yaw: facing 90 degrees looks along +x, which puts -z on
    // the right. Subtracting it gives the left.
    for (const Case& c : {Case{0, {5, 0, 0}}, {0, {4, 0, 4}}, {90, {0, 0, -5}}, {180, {-4, 0, 4}}}) {
        SCOPED_TRACE(c.Yaw);
        ears.SetLocalEuler({0, c.Yaw, 0});
        const Heard right = ListenTo(ears.Position() + c.ToTheRight);
        EXPECT_GT(right.Right, 2 * right.Left);
        const Heard left = ListenTo(ears.Position() - c.ToTheRight);
        EXPECT_GT(left.Left, 2 * left.Right);
    }

    // A sound within arm's reach must not jump to one ear, although it lies to the right.
    const Heard inHand = ListenTo(ears.ToWorld({0.2f, -0.2f, 0}));
    EXPECT_LT(inHand.Right, 1.5f * inHand.Left);
}

TEST_F(Mixer, DistanceWeakensOnlyWorldSoundsAndTheyCarryAcrossAnArena) {
    const float flat = ListenTo({0, 0, 0}).Level();
    const Heard flatFarOff = ListenTo({30, 0, 0});
    // With no spatial blend the distance changes nothing, and each ear gets half the level.
    EXPECT_NEAR(flatFarOff.Left, flat / 2, 0.01f);
    EXPECT_NEAR(flatFarOff.Right, flat / 2, 0.01f);

    source.SpatialBlend = 1;
    EXPECT_NEAR(ListenTo({0, 0, 1}).Level(), flat, 0.01f);
    const float middle = ListenTo({0, 0, 12}).Level();
    const float far = ListenTo({0, 0, 30}).Level();
    EXPECT_LT(middle, 0.8f * flat);
    EXPECT_LT(far, 0.8f * middle);
    // The fall-off has a lower bound too: at 30 units more than a quarter of the level must
    // remain.
    EXPECT_GT(far, 0.25f * flat);
}

TEST_F(Mixer, FollowsASourceWhileItPlays) {
    source.Loop = true;
    source.Play();
    // Longer than the clip, so the measurement runs across the point where the loop starts over.
    const Heard full = Listen(device, 1.2f);
    EXPECT_NEAR(full.Hz, kToneHz, 20);

    source.Pitch = 0.15f;
    source.Volume = 0.5f;
    const Heard slow = Listen(device);
    // Pitch scales the frequency as well as the length: 0.15 of 2000 is 300.
    EXPECT_NEAR(slow.Hz, 0.15f * kToneHz, 20);
    EXPECT_NEAR(slow.Level(), full.Level() / 2, 0.02f);

    source.Mute = true;
    EXPECT_LT(Listen(device).Level(), kSilent);
    source.Mute = false;
    EXPECT_GT(Listen(device).Level(), 0.1f);
    source.Stop();
    EXPECT_LT(Listen(device).Level(), kSilent);
}

TEST_F(Mixer, ASoundIsHeardFromTheEndOfItsDelayUntilItsObjectIsDestroyed) {
    source.PlayDelayed(0.5f);
    // The delay passes on engine time, so it is stepped to 0.4 and then to 0.6, either side of
    // 0.5.
    engine.Run(0.4f);
    EXPECT_LT(Listen(device).Level(), kSilent);
    engine.Run(0.2f);
    EXPECT_GT(Listen(device).Level(), 0.1f);

    speaker.Destroy();
    engine.Step();
    EXPECT_LT(Listen(device).Level(), kSilent);
}

TEST_F(Mixer, APausedEngineHoldsItsSoundsInSilence) {
    for (const auto pause : {&Engine::SetCovered, &Engine::SetMinimised}) {
        source.Play();
        // Hears 0.6 of the one-second clip, which leaves 0.4 to be heard after the pause.
        Listen(device, 0.6f);
        (Engine::Get().*pause)(true);
        // Both clocks run on for longer than the clip during the pause, so a sound that kept going
        // would be over by the end of it.
        engine.Run(2);
        EXPECT_LT(Listen(device, 2).Level(), kSilent);

        (Engine::Get().*pause)(false);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_GT(Listen(device, 0.4f).Level(), 0.1f);
        EXPECT_LT(Listen(device).Level(), kSilent) << "It should go on from where it was, and so be over by now";
    }
}

TEST_F(Mixer, ASoundThatRanOutDuringAHitchDoesNotStartAgain) {
    source.Play();
    Listen(device, 1.5f);
    engine.Step(1, 1.5f);
    // The device has played the clip to its end, but the source still says it is playing. Without
    // that disagreement the resume below would prove nothing.
    ASSERT_TRUE(source.IsPlaying());

    Engine::Get().SetMinimised(true);
    // Lets the device take in the pause before it is lifted; otherwise it would see no change.
    device.Update();
    Engine::Get().SetMinimised(false);
    EXPECT_LT(Listen(device).Level(), kSilent);
}

} // namespace
} // namespace stillpoint
