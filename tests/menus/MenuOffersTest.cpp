/*
 * Runs the same four checks on each button that offers a reward for an ad: watched to the end, cut
 * short, not available, and answered after a change of scene. An Offer says how to reach the
 * button and what it grants; the fixture walks there, and Accept and IsRewarded do the rest.
 */
#include "core/SceneLoadManager.h"
#include "menus/MenuGame.h"

namespace stillpoint {
namespace {

struct Offer {
    const char* Placement;
    /// From the main page to the button that makes the offer.
    std::vector<std::string_view> Way;
    const char* Button;
    /// Otherwise the reward is a blind box.
    std::optional<PlayModeEnum> Starts;
};

// googletest prints the parameter with this. One placement occurs twice, so the last button on the
// way is added, as in warehouse_unlock_to_blind_box_by_Weapon4.
void PrintTo(const Offer& offer, std::ostream* out) {
    *out << offer.Placement << "_by_" << (offer.Way.empty() ? offer.Button : offer.Way.back());
}

class MenuOffer : public testing::TestWithParam<Offer> {
protected:
    MenuOffer() {
        // game is declared further down, but members are built before this body runs, so the menu
        // is already open.
        for (const std::string_view button : GetParam().Way) game.Tap(button);
    }

    void Accept() {
        game.Tap(GetParam().Button);
        // The request is counted whether or not an ad can be shown, so this holds in the failing
        // cases too.
        EXPECT_EQ(game.Attribution->Count(fmt::format("EventAdReq {} Rewarded", GetParam().Placement)), 1);
    }

    static bool IsRewarded() {
        if (!GetParam().Starts) return IsShown("BlindBox");
        return IsInLevel() && SceneLoadManager::instance.PlayMode == GetParam().Starts;
    }

    MenuGame game{{.Saved = {{"UnlockMainLevel", 4},
                             {"BranchLevelFirst_0", 1},
                             {"UnlockItemData", ":Weapon1"},
                             {"BlindBoxNextOpenTime", "1900000000"}}}};
};

TEST_P(MenuOffer, IsGrantedForAWatchedAd) {
    Accept();
    EXPECT_TRUE(IsRewarded());
}

TEST_P(MenuOffer, IsNotGrantedForAnAdCutShort) {
    game.Ads->WatchSeconds = 2;
    Accept();
    EXPECT_EQ(game.Ads->RewardedUnit.ShowCount, 1);
    EXPECT_FALSE(IsRewarded());
}

TEST_P(MenuOffer, ShowsATipWhenNoAdIsReady) {
    game.Ads->NoFill();
    Accept();
    EXPECT_TRUE(IsTextShown("ads are not ready"));
    EXPECT_FALSE(IsRewarded());
}

TEST_P(MenuOffer, OutlivesTheSceneThatMadeIt) {
    // The touch is made by hand because Tap would run on for 0.4 seconds, and the ad could answer
    // before the scene changes.
    const Vec2 button = CenterOf(*FindButton(GetParam().Button));
    game.Touch.Down(0, button);
    game.Step();
    game.Touch.Up(0);
    // The scene changes at the end of the frame of the click, before the ad has answered.
    GameGlobal::instance->MenuToMain();
    SceneLoadManager::instance.LoadMenu();
    game.Run(0.6f);
    ASSERT_TRUE(IsRewarded());
    // An offer that starts a level is done here; the rest applies to blind boxes.
    if (GetParam().Starts) return;

    game.OpenBox();
    game.Tap("ReturnButton");
    EXPECT_GE(Coins(), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, MenuOffer,
    testing::Values(Offer{"to_endless", {}, "EndlessButton", PlayModeEnum::Endless},
                    Offer{"branch_level_in", {"MapButton", "Branch1"}, "GO", PlayModeEnum::Branch},
                    Offer{"main_menu_to_blind_box", {}, "BoxButton", {}},
                    Offer{"weapon_upgrade_to_blind_box", {"WarehouseButton", "Weapon1"}, "FREE UP", {}},
                    Offer{"warehouse_unlock_to_blind_box", {"WarehouseButton", "Weapon4"}, "GET COINS", {}},
                    Offer{"warehouse_unlock_to_blind_box", {"WarehouseButton", "Weapon1_2"}, "OPEN", {}}));

} // namespace
} // namespace stillpoint
