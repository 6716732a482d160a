/*
 * Lets the player die in main, branch and endless levels and follows the panel that offers to go
 * on. Each test starts a level, calls PassOpeningAndDie and then takes one way out: an ad, giving
 * up or letting the count run down. Scripted ads decide when, and whether, a reward and a close
 * are reported. The outcome is read from the hit points, the panels and the page of the menu that
 * the player returns to.
 */
#include "menus/panels/ContinueMenu.h"
#include "menus/panels/PanelFixture.h"
#include "menus/windows/WinRanking.h"

namespace stillpoint {
namespace {

class ContinuePanelTest : public PanelFixture {
protected:
    void PassOpeningAndDie() {
        ASSERT_TRUE(Pilot(game).PassOpening());
        ASSERT_TRUE(ForceDeath(game));
    }

    // Looks the panel up anew on each call, so no reference to it is kept from one level to the
    // next.
    static ContinueMenu& Menu() { return *Panels().Continue->Get<ContinueMenu>(); }
};

TEST_F(ContinuePanelTest, OnlyARewardedAdRevivesAndTheNextDeathStartsAFreshCount) {
    game.StartMainLevel(1);
    PassOpeningAndDie();
    ExpectNothingWithoutReward("ContinueButton", "continue", [] { return Player::instance->GetHP(); });
    // Taken after both fruitless offers. One second later the count must be one lower, so a failed
    // ad may not leave it standing still.
    const float left = Menu().mTimer;
    game.Run(1);
    EXPECT_NEAR(Menu().mTimer, left - 1, 0.05f) << "the count goes on";

    // Here the ad reports its close before its reward, the reverse of the order set by the helper
    // above. The reward must count all the same.
    game.Ads->RewardedUnit.Shows = ScriptedAds::Showing::HiddenThenReward;
    Press("ContinueButton");
    EXPECT_EQ(Player::instance->GetHP(), 3);
    EXPECT_FALSE(IsPaused());
    EXPECT_TRUE(FindButton("AttackButton"));

    ASSERT_TRUE(ForceDeath(game));
    // The second death starts again from 10, less the time the panel took to settle. A count
    // carried over from the first death would be lower.
    EXPECT_NEAR(Menu().mTimer, 10 - kPanelSettleSeconds, 0.1f);
    EXPECT_EQ(game.Attribution->Count("MainDie_1"), 2);
}

TEST_F(ContinuePanelTest, AShortWatchLetsTheCountGoOnThoughTheAdNeverReportsItsClose) {
    game.StartMainLevel(1);
    PassOpeningAndDie();
    game.Ads->WatchSeconds = 2;
    // No close is ever reported, so the count may not wait for one: after the single second run by
    // Press it stands at left - 1, and the player is still dead.
    game.Ads->RewardedUnit.Shows = ScriptedAds::Showing::RewardNeverHidden;
    const float left = Menu().mTimer;
    Press("ContinueButton", 1);
    EXPECT_EQ(game.Ads->RewardedUnit.ShowCount, 1);
    EXPECT_EQ(Player::instance->GetHP(), 0);
    EXPECT_TRUE(Panels().Continue->IsActive());
    EXPECT_NEAR(Menu().mTimer, left - 1, 0.1f);
}

TEST_F(ContinuePanelTest, TheCountRunsOutIntoTheFailPanelAndBackToTheMap) {
    game.StartMainLevel(1);
    PassOpeningAndDie();
    game.Run(7.5f);
    EXPECT_EQ(Menu().TimerText->Value, "1");
    // 7.5 and 2.2 seconds make 9.7, which together with the settling time before them passes the
    // count of 10.
    game.Run(2.2f);
    EXPECT_TRUE(Panels().Fail->IsActive());
    EXPECT_FALSE(Panels().Continue->IsActive());
    game.Run(0.6f);
    EXPECT_TRUE(IsInMenu() && Global().IsMenuToMap());
    EXPECT_EQ(Global().Coin, 0);
    // Running out of time costs no interstitial, unlike pressing NoButton.
    EXPECT_EQ(game.Ads->InterstitialUnit.ShowCount, 0);
}

TEST_F(ContinuePanelTest, GivingUpShowsAnInterstitialAndALateRewardRevivesNobody) {
    game.StartMainLevel(1);
    PassOpeningAndDie();
    // Both choices land in the same frame. Giving up must win, so a reward that comes in
    // afterwards leaves the hit points at 0.
    PressTogether("ContinueButton", "NoButton");
    game.Run(1);
    EXPECT_EQ(game.Attribution->Count("EventAdReq continue_no Interstital"), 1);
    EXPECT_TRUE(Panels().Fail->IsActive());
    EXPECT_EQ(Player::instance->GetHP(), 0);
}

TEST_F(ContinuePanelTest, WithThePopUpOnTheInterstitialWaitsForTheMap) {
    game.StartMainLevel(1);
    Global().IsPopUpAd = true;
    PassOpeningAndDie();
    Press("NoButton");
    // With IsPopUpAd set, giving up shows nothing by itself; the ad appears within the next two
    // seconds, under the placement pop_up.
    EXPECT_EQ(game.Ads->InterstitialUnit.ShowCount, 0);
    game.Run(2);
    EXPECT_EQ(game.Attribution->Count("EventAdShow pop_up Interstital"), 1);
}

TEST_F(ContinuePanelTest, ABranchLevelWaitsWithoutLimit) {
    game.StartBranchLevel(0);
    PassOpeningAndDie();
    // Twice the 10 seconds of a main level, after which NoButton must still be there to press.
    game.Run(20);
    Press("NoButton", 2.5f);
    EXPECT_EQ(game.Attribution->Count("BranchDie_1"), 1);
    EXPECT_TRUE(IsInMenu() && Global().IsMenuToMap());
    EXPECT_EQ(game.Ads->InterstitialUnit.ShowCount, 0);
}

TEST_F(ContinuePanelTest, GivingUpAnEndlessRunPaysFourfoldForAnAdAndShowsTheRanking) {
    game.StartEndless();
    // Gives the run some coins to multiply: the 200 on the button are four times 50.
    Player::instance->AddKillCoin();
    PassOpeningAndDie();
    Press("NoButton");
    Press("GET X 4 200");
    // Cut to whole milliseconds as the ranking shows them: 12,345 would read 00:00:12:345. The
    // text expected below has its minutes fixed at 00, so the run must stay under a minute.
    const int milliseconds = static_cast<int>(Player::instance->GameTimer * 1000);
    ASSERT_GT(milliseconds, 0);
    EXPECT_EQ(Global().Coin, 200);
    ASSERT_EQ(Scene::Get().Running<WinRanking>().size(), 1u);
    const auto pinnedTime = [] { return Scene::Get().Running<WinRanking>().at(0)->PlayerRank->TimeText->Value; };
    const std::string survived = pinnedTime();
    EXPECT_EQ(survived, fmt::format("00:00:{:02}:{:03}", milliseconds / 1000, milliseconds % 1000));
    ASSERT_EQ(ReachableButtons().size(), 1u);
    Press("CloseButton", 1);
    EXPECT_TRUE(IsInMenu() && Global().IsMenuToMain());

    // After a restart the ranking is opened from the menu, so the time must come from what was
    // saved. The coins must not be paid out again either.
    game.Restart();
    game.Boot();
    Press("START", 2);
    Press("LeaderboardButton");
    EXPECT_EQ(pinnedTime(), survived);
    EXPECT_EQ(Global().Coin, 200);
}

TEST_F(ContinuePanelTest, AnEndlessRunWhoseCountRunsOutReturnsToTheMainPage) {
    game.StartEndless();
    PassOpeningAndDie();
    game.Run(10.5f);
    EXPECT_TRUE(IsInMenu() && Global().IsMenuToMain());
}

} // namespace
} // namespace stillpoint
