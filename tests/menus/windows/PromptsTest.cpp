/*
 * Checks the request for a rating and the question that comes before a level is quit. Each test
 * starts from a save whose UnlockMainLevel decides whether the rating prompt appears, then taps
 * through by button name. The results are read from the windows shown, the links that the device
 * opened and the store.
 */
#include "menus/MenuGame.h"
#include "menus/windows/StoreScore.h"
#include "support/Pilot.h"

namespace stillpoint {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(RatingPrompt, FourStarsOpenTheStore) {
    MenuGame game({.Saved = {{"UnlockMainLevel", 7}}});
    // The first Submit comes without a star and must leave the prompt open. Star4 after Star5
    // lowers the choice, so StarIcons[3] is the last one lit.
    game.Tap({"SubmitButton", "Star5", "Star4"});
    EXPECT_TRUE(The<StoreScore>().StarIcons[3]->IsActive());
    EXPECT_FALSE(The<StoreScore>().StarIcons[4]->IsActive());
    EXPECT_EQ(Store::Get().GetInt("ShowStoreScoreTip"), 0);

    game.Tap("SubmitButton");
    EXPECT_THAT(game.Device.Opened, ElementsAre(std::string("market://details?id=") + kAppId));
    EXPECT_FALSE(IsShown("StoreScore"));
}

TEST(RatingPrompt, ComesAgainAfterNotNowButNotAfterARating) {
    for (const bool rates : {false, true}) {
        MenuGame game({.Saved = {{"UnlockMainLevel", 7}}});
        if (rates) {
            game.Tap({"Star3", "SubmitButton", "OkButton"});
        } else {
            game.Tap("NotNowButton");
        }
        // Three stars end at OkButton and, like a refusal, do not open the store.
        EXPECT_THAT(game.Device.Opened, IsEmpty());
        game.Tap("MapButton");
        EXPECT_FALSE(IsShown("StoreScore"));

        // Progress from 7 to 12 makes the prompt due again, so now only an earlier rating can hold
        // it back.
        Store::Get().SetInt("UnlockMainLevel", 12);
        game.Tap("ReturnButton");
        EXPECT_EQ(IsShown("StoreScore"), !rates);
    }
}

TEST(QuitTip, LeadsBackToThePageThatTheLevelWasStartedFrom) {
    const std::pair<std::vector<std::string_view>, const char*> cases[] = {{{"MapButton", "GO"}, "MapMenu"},
                                                                           {{"EndlessButton"}, "MainMenu"}};
    for (const auto& [way, page] : cases) {
        MenuGame game({.Saved = {{"UnlockMainLevel", 2}}});
        for (const std::string_view button : way) game.Tap(button);
        ASSERT_TRUE(Pilot(game).PassOpening());
        game.Tap("Pause");
        game.Run(0.5f);
        game.Tap("QuitGame");
        // The question covers the pause panel, whose buttons must be out of reach.
        EXPECT_THAT(ReachableNames(), ElementsAre("QuitButton", "PlayButton"));
        game.Tap("PlayButton");
        EXPECT_TRUE(IsInLevel());

        // PlayButton closed only the question. The pause panel is still open, so QuitGame can be
        // tapped without Pause.
        game.Tap({"QuitGame", "QuitButton"});
        EXPECT_TRUE(IsShown(page));
        EXPECT_FALSE(IsShown("CoverMenu"));
        EXPECT_EQ(Coins(), 0);
    }
}

} // namespace
} // namespace stillpoint
