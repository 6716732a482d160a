/*
 * Checks the blind box: its prize table, the weapons that a series of boxes unlocks, its cooldown,
 * its ad offers and the ways out of it. Apart from the prize table, each test boots a MenuGame,
 * mostly with a prepared save, taps buttons by name and reads the outcome from texts, coins and
 * the store. Run() plays frames, while the tests move Device.Now by hand to get past the cooldown.
 * Reopen() shows what has outlived the session.
 */
#include "core/SceneLoadManager.h"
#include "menus/MenuGame.h"
#include "menus/pages/MainMenu.h"
#include "menus/windows/BlindBox.h"
#include "menus/windows/RewardCoin.h"

namespace stillpoint {
namespace {

TEST(BlindBox, PaysEachPrizeAtItsChanceWithItsClip) {
    std::map<std::pair<int, std::string>, int> chances;
    for (int draw = 1; draw <= 100; ++draw) {
        const int coins = BlindBox::CoinsForDraw(draw);
        ++chances[{coins, BlindBox::GetAnimationName(coins)}];
    }
    // The loop takes each draw from 1 to 100 once, so the counts are percentages: 2 + 6 + 6 + 21 +
    // 65 = 100. With equally likely draws a box pays 226 coins on average.
    const decltype(chances) expected{{{1000, "feichu_3"}, 2},
                                     {{800, "feichu_2"}, 6},
                                     {{500, "feichu_2"}, 6},
                                     {{300, "feichu_2"}, 21},
                                     {{100, "feichu"}, 65}};
    EXPECT_EQ(chances, expected);
}

TEST(BlindBox, TwentyBoxesUnlockAWeapon) {
    MenuGame game;
    for (int box = 0; box < 20; ++box) {
        ASSERT_FALSE(GameGlobal::instance->IsUnlockItem("Weapon1_2"));
        // Outlasts the ten-minute cooldown, so each box is free; the ad count of 0 at the end
        // confirms it.
        game.Device.Now += 601;
        game.Tap("BoxButton");
        // Before its opening a box shows how many came before it, from 0/20 to 19/20.
        EXPECT_EQ(The<BlindBox>().ScheduleText->Value, std::to_string(box) + "/20");
        game.Tap("OpenButton");
        game.Run(3.5f);
        const std::string promised = The<RewardCoin>().CoinText->Value;
        const double before = Coins();
        game.Tap("CollectButton");
        EXPECT_EQ(GameGlobal::FormatCoin(Coins() - before), promised);
        // The twentieth box leads on to the weapon's window, where UnlockButton comes next.
        if (box < 19) game.Tap("ReturnButton");
    }
    EXPECT_TRUE(IsTextShown("Lightsaber"));
    game.Tap("UnlockButton");
    EXPECT_THAT(ReachableNames(), testing::UnorderedElementsAre("ReturnButton", "CoinButton"));
    EXPECT_EQ(game.Ads->RewardedUnit.ShowCount, 0);

    game.Reopen();
    EXPECT_TRUE(GameGlobal::instance->IsUnlockItem("Weapon1_2"));
    EXPECT_FALSE(GameGlobal::instance->IsUnlockItem("Weapon2_1"));
    // The count starts over after the weapon. The default of -1 tells a stored 0 from a missing
    // key.
    EXPECT_EQ(Store::Get().GetInt("BlindBoxSchedule", -1), 0);
}

TEST(BlindBox, ClosingEarlyPaysNothingButCounts) {
    // One box short of twenty, with the first weapon owned, so the next one due is Weapon2_1.
    MenuGame game({.Saved = {{"BlindBoxSchedule", 19}, {"UnlockItemData", ":Weapon1_2"}}});
    game.Tap({"BoxButton", "OpenButton", "ReturnButton"});
    // Longer than the 3.5 s after which an opened box shows its reward, so a payment that survived
    // the closing would be seen.
    game.Run(4);
    EXPECT_FALSE(IsShown("RewardCoin"));
    EXPECT_EQ(Coins(), 0);

    game.Tap({"BoxButton", "OpenButton"});
    // A box counts when it is opened: the abandoned one made 20, this one makes 21. The weapon
    // must still come although the count has passed 20.
    EXPECT_TRUE(IsTextShown("21/20"));
    game.Run(3.5f);
    game.Tap({"CollectButton", "UnlockButton"});
    EXPECT_TRUE(GameGlobal::instance->IsUnlockItem("Weapon2_1"));
    EXPECT_FALSE(IsShown("Schedule"));
}

TEST(BlindBox, AfterABranchWinEveryEndingLeadsToTheMap) {
    // From 3 no weapon is near, 19 becomes 20 and unlocks one, and 25 is past the mark but both
    // weapons are owned already.
    const struct {
        int Schedule;
        const char* Owned;
        bool Unlocks;
    } cases[] = {{3, "", false}, {19, "", true}, {25, ":Weapon1_2:Weapon2_1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Schedule);
        MenuGame game({.Saved = {{"BlindBoxSchedule", c.Schedule}, {"UnlockItemData", c.Owned}}});
        SceneLoadManager::instance.LoadNextBranchLevel(3);
        game.Run(0.4f);
        EXPECT_FALSE(FindButton("ReturnButton"));
        game.OpenBox();
        if (c.Unlocks) game.Tap("UnlockButton");
        EXPECT_TRUE(IsShown("MapMenu"));
        // The box offers no way out before it is opened, so even the poorest ending pays the
        // smallest prize, 100.
        EXPECT_GE(Coins(), 100);
    }
}

TEST(BlindBox, TheFreeBoxCoolsDownFromItsOpeningAcrossARestart) {
    // A stored time that is no number must not lock the box.
    MenuGame game({.Saved = {{"BlindBoxNextOpenTime", "soon"}}});
    game.Tap({"BoxButton", "ReturnButton"});
    // Looking into the box without opening it does not start the cooldown.
    EXPECT_TRUE(The<MainMenu>().BoxButtonOpen->IsActive());
    game.Tap({"BoxButton", "OpenButton"});
    EXPECT_EQ(game.Ads->RewardedUnit.ShowCount, 0);

    game.Device.Now += 300;
    game.Reopen();
    // Slightly less than five of the ten minutes remain, so the last digit is left open.
    EXPECT_TRUE(IsTextShown("04:5"));
    EXPECT_FALSE(The<MainMenu>().BoxButtonOpen->IsActive());
    game.Device.Now += 300;
    game.Step();
    EXPECT_TRUE(The<MainMenu>().BoxButtonOpen->IsActive());
}

TEST(BlindBox, OnlyThreeAreOfferedForAdsEvenWhenNoneWasReady) {
    // The largest signed 64-bit number puts the next free box out of reach, which leaves only the
    // ad offers.
    MenuGame game({.Saved = {{"BlindBoxNextOpenTime", "9223372036854775807"}}});
    EXPECT_TRUE(The<MainMenu>().BoxButtonAd->IsActive());
    game.Ads->NoFill();
    for (int tap = 0; tap < 5; ++tap) game.Tap("BoxButton");
    EXPECT_EQ(game.Attribution->Count("EventAdReq main_menu_to_blind_box Rewarded"), 3);

    // The spent offers stay spent after reopening, so the tap below must not show an ad.
    game.Reopen();
    EXPECT_FALSE(The<MainMenu>().BoxButtonAd->IsActive());
    game.Tap("BoxButton");
    EXPECT_EQ(game.Ads->RewardedUnit.ShowCount, 0);
}

} // namespace
} // namespace stillpoint
