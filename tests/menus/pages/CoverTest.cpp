/*
 * Checks the cover page: the delay between start and menu, the return to it, the hidden way to the
 * ad debugger, and the music switch. The first test boots a bare TestGame to meet the cover as a
 * new player does, while the others come back to it from the main page.
 */
#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "menus/MenuGame.h"
#include "menus/pages/MenuHelpCanvas.h"
#include "menus/panels/GameMenu.h"

namespace stillpoint {
namespace {

TEST(Cover, ASecondTapOnStartIsIgnoredWhileTheSettingsStillOpen) {
    TestGame game;
    game.Boot();
    ASSERT_TRUE(game.Touch.TapButton("START"));
    game.Run(0.5f);
    ASSERT_TRUE(game.Touch.TapButton("START"));
    // Silences the start button's click, so that the sound found below can only come from the
    // settings button.
    AudioManager::instance->StopAll();
    ASSERT_TRUE(game.Touch.TapButton("SettingButton"));
    const auto isClick = [](const AudioSource* sound) {
        return sound->Owner().Name == "Sound:button" && sound->IsPlaying();
    };
    EXPECT_TRUE(std::ranges::any_of(Scene::Get().All<AudioSource>(), isClick));
    // This is 0.9 seconds after the first tap, and the menu is not there yet. The 0.2 that follow
    // bring it, so the second tap did not restart the wait.
    game.Run(0.4f);
    EXPECT_TRUE(GameMenu::instance->Setting->IsActive());
    EXPECT_FALSE(IsShown("MainMenu"));
    game.Run(0.2f);
    EXPECT_TRUE(IsShown("MainMenu"));

    game.Run(2);
    EXPECT_EQ(Scene::Get().All<MenuHelpCanvas>().size(), 1u);
    EXPECT_EQ(game.Attribution->Count("FirstStart"), 1);
}

TEST(Cover, HasItsLogoAndStartsAgainAfterAReturn) {
    MenuGame game;
    game.Tap("ReturnButton");
    const Widget& letters = *Scene::Get().Find("Letters")->Get<Widget>();
    EXPECT_EQ(letters.Opacity, 1);
    EXPECT_LT(letters.ScreenRect().Max().y, game.Device.Size.y);

    game.Tap("START");
    game.Run(1);
    EXPECT_TRUE(IsShown("MainMenu"));
    EXPECT_FALSE(IsShown("CoverMenu"));
}

TEST(Cover, TheSixthHiddenTapUnlocksTheAdDebugger) {
    MenuGame game;
    game.Tap("ReturnButton");
    // Five taps are not enough, so the second button does nothing. The next tap on the first
    // button is the sixth.
    for (int tap = 0; tap < 5; ++tap) game.Tap("AdDebugButton1");
    game.Tap("AdDebugButton2");
    EXPECT_EQ(game.Ads->DebuggerCount, 0);

    game.Tap({"AdDebugButton1", "AdDebugButton2"});
    EXPECT_EQ(game.Ads->DebuggerCount, 1);
    EXPECT_TRUE(IsTextShown("ShowMediationDebugger"));
}

TEST(Cover, TheMusicStartsWhenItIsSwitchedOn) {
    MenuGame game({.Saved = {{"Music", 0}}});
    EXPECT_FALSE(IsShown("BackgroundMusic"));
    game.Tap({"ReturnButton", "SettingButton", "Music"});
    ASSERT_TRUE(IsShown("BackgroundMusic"));
    EXPECT_TRUE(Scene::Get().Find("BackgroundMusic")->Get<AudioSource>()->IsPlaying());
}

} // namespace
} // namespace stillpoint
