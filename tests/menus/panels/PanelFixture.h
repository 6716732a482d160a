#pragma once

#include <gmock/gmock.h>

#include "core/GameGlobal.h"
#include "engine/scene/SceneLoader.h"
#include "level/player/Player.h"
#include "menus/panels/GameMenu.h"
#include "support/LevelEndings.h"
#include "support/Pilot.h"

namespace stillpoint {

class PanelFixture : public testing::Test {
protected:
    /// Starts the main level of that index and gets past its opening.
    void PlayMainLevel(int index) {
        game.StartMainLevel(index);
        ASSERT_TRUE(Pilot(game).PassOpening());
    }

    /// Taps a button that the player must be able to reach, and lets what follows settle.
    void Press(const std::string& button, float thenSeconds = 0.7f) {
        EXPECT_TRUE(game.Touch.TapButton(button)) << button << " cannot be reached";
        game.Run(thenSeconds);
    }

    /// Two fingers come down in one frame and lift in the next.
    void PressTogether(const std::string& first, const std::string& second) {
        for (int finger = 0; const std::string& name : {first, second}) {
            const Button* button = FindButton(name);
            ASSERT_TRUE(button) << name;
            game.Touch.Down(finger, CenterOf(*button));
            game.Touch.Up(finger++);
        }
        game.Step(2);
    }

    /// Tries the offer with an ad that is closed early and with none ready; neither may change `state`. Then ads work
    /// again.
    template <class State>
    void ExpectNothingWithoutReward(const std::string& button, const std::string& placement, State state) {
        const auto before = state();
        ScriptedAds::Unit& unit = game.Ads->RewardedUnit;
        unit.Shows = ScriptedAds::Showing::ClosedEarly;
        Press(button);
        EXPECT_EQ(unit.ShowCount, 1);
        EXPECT_EQ(state(), before);

        unit.Ready = false;
        game.Ads->InterstitialUnit.Ready = false;
        Press(button, 0.2f);
        EXPECT_TRUE(IsTextShown("ads are not ready"));
        EXPECT_EQ(state(), before);
        EXPECT_EQ(game.Attribution->Count("EventAdReq " + placement + " Rewarded"), 2);

        unit.Shows = ScriptedAds::Showing::RewardThenHidden;
        unit.Ready = game.Ads->InterstitialUnit.Ready = true;
    }

    static GameMenu& Panels() { return *GameMenu::instance; }
    static GameGlobal& Global() { return *GameGlobal::instance; }
    static bool IsPaused() { return Player::instance->GamePause; }
    static bool IsInMenu() { return SceneLoader::Get().CurrentName() == "Menu"; }

    // With both menu tutorials done, which would otherwise take over the menu.
    TestGame game{{.Saved = {{"GameHelpMenu1", 1}, {"GameHelpMenu2", 1}}}};
};

} // namespace stillpoint
