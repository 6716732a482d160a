/*
 * Plays levels to a forced win and checks what the win panel's buttons pay, what progress is saved
 * and where they lead. Win() records in sum the coins that the panel owes, and the tests compare
 * that with the coin total and with the amounts written on the buttons. A test therefore calls
 * Win() before it reads sum, and again for each further win.
 */
#include "menus/panels/PanelFixture.h"
#include "menus/windows/BlindBox.h"
#include "menus/windows/UnlockWeapon.h"

namespace stillpoint {
namespace {

/// Its first win grants "Weapon7_7".
constexpr int kRewardLevel = 4;

class WinPanelTest : public PanelFixture {
protected:
    void Win(int levelIndex) {
        PlayMainLevel(levelIndex);
        ASSERT_TRUE(ForceWin(game, "Weapon2_1"));
        // With a weapon share of zero, a panel that paid KillCoin alone would pass unnoticed.
        ASSERT_GT(Player::instance->WeaponCoin, 0);
        sum = Player::instance->KillCoin + Player::instance->WeaponCoin;
    }

    int sum = 0;
};

TEST_F(WinPanelTest, GetPaysOpensTheNextLevelAndLeadsToTheMapForGood) {
    Win(1);
    EXPECT_THAT(game.Attribution->Names(), testing::Contains("MainWin_1").Times(1));
    Press("GET " + std::to_string(sum));
    EXPECT_TRUE(IsInMenu() && Global().IsMenuToMap());
    EXPECT_EQ(game.Attribution->Count("EventAdReq win_get Interstital"), 1);
    EXPECT_EQ(game.Ads->InterstitialUnit.ShowCount, 1);

    game.Restart();
    game.Boot();
    // Read after a restart, so both values must have been saved. Index 1 is the second level, and
    // its win opens level 3.
    EXPECT_EQ(Global().Coin, sum);
    EXPECT_EQ(Store::Get().GetInt("UnlockMainLevel", 1), 3);
}

TEST_F(WinPanelTest, GetComesLateAndAReplayKeepsTheProgress) {
    // A win at index 1 would by itself store 3, so a replay that wrote its own result would lower
    // this 9.
    Store::Get().SetInt("UnlockMainLevel", 9);
    PlayMainLevel(1);
    Player::instance->EnemyCount = 0;
    // Stops as soon as the panel is active, so the times below count from its appearance: at 1.4 s
    // there is only the ad button, by 1.9 s GetButton can be pressed.
    ASSERT_TRUE(game.RunUntil([] { return Panels().Win->IsActive(); }));
    game.Run(1.4f);
    EXPECT_TRUE(FindButton("AdButton"));
    EXPECT_FALSE(FindButton("GetButton") || FindButton("NoButton") || FindButton("Pause"));
    game.Run(0.5f);
    Press("GetButton");
    EXPECT_EQ(Store::Get().GetInt("UnlockMainLevel", 1), 9);
}

TEST_F(WinPanelTest, OnlyARewardedAdDoublesTheCoins) {
    Win(1);
    ExpectNothingWithoutReward("AdButton", "win_coin_double", [] { return std::pair(Global().Coin, IsInMenu()); });
    Press("GET DOUBLE " + std::to_string(2 * sum));
    EXPECT_EQ(Global().Coin, 2 * sum);
    EXPECT_TRUE(IsInMenu());
    // Plain GET shows one interstitial; a player who has watched the rewarded ad is spared it.
    EXPECT_EQ(game.Ads->InterstitialUnit.ShowCount, 0);
}

TEST_F(WinPanelTest, PaysOnceHoweverItsButtonsAreTapped) {
    struct Case {
        const char* First;
        const char* Second;
        int Multiple;
    };
    // A reward arrives frames after its click, so a GET in the same frame always comes before it.
    for (const auto& [first, second, multiple] : {Case{"GetButton", "GetButton", 1},
                                                  {"GetButton", "AdButton", 1},
                                                  {"AdButton", "GetButton", 1},
                                                  {"AdButton", "AdButton", 2}}) {
        Win(1);
        // The cases share one game whose coins add up, so each measures its own gain. If sum were
        // 30, two taps on the ad button would have to add 60, and each other pair 30.
        const double before = Global().Coin;
        PressTogether(first, second);
        game.Run(1);
        EXPECT_EQ(Global().Coin - before, multiple * sum) << first << " and " << second;
        EXPECT_TRUE(IsInMenu());
    }
}

TEST_F(WinPanelTest, TheLevelsWeaponIsGrantedOnceAndItsWindowShieldsThePanel) {
    Win(kRewardLevel);
    PressTogether("GetButton", "GetButton");
    game.Run(1);
    EXPECT_TRUE(Global().IsUnlockItem("Weapon7_7"));
    EXPECT_EQ(Global().Coin, sum);
    EXPECT_EQ(Scene::Get().All<UnlockWeapon>().size(), 1u);
    // The weapon's window covers the panel, so its own button is the only one that a touch can
    // reach.
    ASSERT_EQ(ReachableButtons().size(), 1u);
    game.Touch.Tap(*ReachableButtons()[0]);
    game.Run(1);
    EXPECT_TRUE(IsInMenu());

    // The weapon is owned by now, so GET leads straight to the menu with no window in between.
    Win(kRewardLevel);
    Press("GetButton");
    EXPECT_TRUE(IsInMenu());
}

TEST_F(WinPanelTest, ABranchLevelEndsInABlindBoxWithoutAnInterstitial) {
    game.StartBranchLevel(0);
    ASSERT_TRUE(Pilot(game).PassOpening());
    ASSERT_TRUE(ForceWin(game));
    Press("GetButton");
    // GET has paid by the time the box appears, so these coins do not depend on opening it.
    EXPECT_GT(Global().Coin, 0);
    EXPECT_EQ(Scene::Get().Running<BlindBox>().size(), 1u);
    EXPECT_EQ(game.Ads->InterstitialUnit.ShowCount, 0);
}

} // namespace
} // namespace stillpoint
