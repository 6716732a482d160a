/*
 * Checks how sounds and background music start, slow down, end and obey the music setting. Most
 * tests boot a game without a first scene, ask the manager for sounds and step the game before
 * looking at the audio sources in the scene. One listens through a loopback device instead,
 * because a muted source still reports that it is playing.
 */
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/GameGlobal.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "support/Hearing.h"
#include "support/TestGame.h"

namespace stillpoint {
namespace {

// Bound to the Ref rather than the manager, so it follows whichever manager the current test has
// booted.
const Ref<AudioManager>& audio = AudioManager::instance;

bool IsMusicHeard() {
    const Object* music = Scene::Get().Find("BackgroundMusic");
    return music && music->Get<AudioSource>()->IsPlaying() && !music->Get<AudioSource>()->Mute;
}

TEST(AudioManager, OnlyWorldSoundsFollowTheTimeScale) {
    TestGame game({.FirstScene = ""});
    game.Boot();
    const AudioSource& button = *audio->PlaySound("win")->Get<AudioSource>();
    const AudioSource& blast = *audio->PlaySound("boom", {1, 0, 2})->Get<AudioSource>();
    // The expected pitch is five times the time scale, held at 1: 0.03 gives 0.15 and 0.1 gives
    // 0.5, but 0.6 gives 1 instead of 3. The sound without a place stays at 1.
    for (const auto& [scale, pitch] : {std::pair(0.03f, 0.15f), {0.1f, 0.5f}, {0.6f, 1.0f}}) {
        Time::Get().SetScale(scale);
        game.Step();
        EXPECT_FLOAT_EQ(blast.Pitch, pitch);
        EXPECT_EQ(button.Pitch, 1);
    }
}

TEST(AudioManager, SpentSoundsGoOneAFrameAndLeaveTheMusicPlaying) {
    TestGame game({.FirstScene = ""});
    game.Boot();
    audio->PlayBackgroundMusic("menu_bgm");
    for (const char* name : {"boom", "no such sound", "win"}) EXPECT_TRUE(audio->PlaySound(name));
    audio->StopAll();
    // Three sounds and the music make four sources, the unknown name included. One goes in each
    // step until the music is left.
    for (const std::size_t left : {3, 2, 1, 1}) {
        game.Step();
        EXPECT_EQ(Scene::Get().All<AudioSource>().size(), left);
    }
    EXPECT_TRUE(IsMusicHeard());

    audio->PlaySound("boom");
    // This takes the music's object away too, so asking for the same tune again has to make a new
    // one.
    Scene::Get().RemoveAllButPersistent();
    game.Step();
    EXPECT_FALSE(IsMusicHeard());
    audio->PlayBackgroundMusic("menu_bgm");
    EXPECT_TRUE(IsMusicHeard());
}

TEST(AudioManager, SwitchingMusicOnInTheMenuBringsBackMusicAndSounds) {
    TestGame game({.Saved = {{"Music", 0}}});
    game.Boot();
    EXPECT_FALSE(IsMusicHeard());
    EXPECT_FALSE(audio->PlaySound("button"));

    for (const bool on : {true, false}) {
        GameGlobal::instance->Music = on;
        game.Step(2);
        EXPECT_EQ(IsMusicHeard(), on);
        EXPECT_EQ(audio->PlaySound("button") != nullptr, on);
    }
}

TEST(AudioManager, SwitchingMusicOffSilencesTheSoundsThatArePlaying) {
    TestGame game({.FirstScene = ""});
    game.Boot();
    SoundDevice device(SoundDevice::Output::Loopback);
    const AudioSource& fanfare = *audio->PlaySound("win")->Get<AudioSource>();
    game.Step();
    ASSERT_GT(Listen(device).Level(), 0.01f);

    GameGlobal::instance->Music = false;
    game.Step();
    ASSERT_TRUE(fanfare.IsPlaying());
    EXPECT_LT(Listen(device).Level(), 1e-4f);
}

} // namespace
} // namespace stillpoint
