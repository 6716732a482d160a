/*
 * Checks what differs in the menus and in the enemies' looks when the game is not built for
 * Android. The fixture switches the global flag, and each test then creates its own game under it.
 */
#include "level/enemies/Enemy.h"
#include "menus/MenuGame.h"
#include "menus/windows/BlindBox.h"

namespace stillpoint {
namespace {

/// The game as it is built for a platform other than Android.
class PlainVariant : public testing::Test {
protected:
    // The flag is static and outlives the test, so the destructor sets it back for the tests that
    // follow. Each game is local to its test body, and so is created and destroyed while the flag
    // is off.
    PlainVariant() { GameGlobal::IsAndroid = false; }
    ~PlainVariant() override { GameGlobal::IsAndroid = true; }
};

TEST_F(PlainVariant, TheCoverHasNoLogoAndStartLeadsAtOnceIntoTheTutorial) {
    TestGame game;
    game.Boot();
    game.Run(1);
    EXPECT_FALSE(IsShown("LOGO"));
    EXPECT_TRUE(IsTextShown("STILLPOINT"));

    ASSERT_TRUE(game.Touch.TapButton("START"));
    EXPECT_TRUE(IsShown("MainMenu"));
    game.Run(1);
    ASSERT_THAT(ReachableNames(), testing::ElementsAre("MapButton"));
    EXPECT_TRUE(FindButton("MapButton")->Owner().Find("iOSImage")->IsActive());
}

TEST_F(PlainVariant, EndlessAndRankingOnlyShowATipAndTheBoxHasItsOwnWindow) {
    MenuGame game;
    EXPECT_FALSE(IsShown("Title"));
    for (const char* button : {"EndlessButton", "LeaderboardButton"}) {
        game.Tap(button);
        EXPECT_TRUE(IsTextShown("In development")) << button;
        // Gives the first tip time to go, so that the second button has to bring up its own.
        game.Run(1.5f);
    }
    EXPECT_FALSE(IsShown("WinRanking"));
    EXPECT_EQ(game.Attribution->Count("EventAdReq to_endless Rewarded"), 0);

    game.Tap("BoxButton");
    EXPECT_EQ(The<BlindBox>().Owner().Name, "BlindBox_iOS");
    game.OpenBox();
    EXPECT_GE(Coins(), 100);
}

TEST_F(PlainVariant, ThePlainGunEnemyHasOneLook) {
    TestGame game({.Saved = {{"SelectedAvaterItemData", ":Avater2:Avater4"}}});
    game.StartMainLevel(8);
    // A set drops repeated names, so many enemies with one look leave a single entry.
    std::set<std::string> looks;
    for (const Enemy* enemy : Scene::Get().All<Enemy>()) looks.insert(enemy->Owner().Name);
    EXPECT_THAT(looks, testing::ElementsAre("EnemyGunRed_0", "EnemyKnifeBlackMask"));
}

} // namespace
} // namespace stillpoint
