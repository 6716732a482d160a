/*
 * Tests the state that outlives a scene: settings, coins, unlocked and selected items, and the
 * tips, prompts, ads and events that hang on them. Each test boots a game and then works through
 * the shared instance and the store. Setters may write to the store without touching the loaded
 * fields, so changes are read back after a restart and a second boot. Objects that are made on the
 * way land in ObjectList, which several tests use to see whether something opened.
 */
#include <gmock/gmock.h>

#include "core/GameGlobal.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "support/TestGame.h"

namespace stillpoint {
namespace {

using testing::ElementsAre;

// A reference to the Ref itself, so it stays right when a restart replaces the object.
const Ref<GameGlobal>& global = GameGlobal::instance;

std::string Stored(const char* key) {
    return Store::Get().GetString(key);
}

TEST(GameGlobal, AFirstStartGivesTheDefaultsAndASecondFindsWhatWasChanged) {
    TestGame game({.FirstScene = ""});
    game.Boot();
    EXPECT_EQ(game.Device.TargetFrameRate, 30);
    EXPECT_EQ(game.Device.VerticalSyncCount, 2);
    EXPECT_TRUE(global->Music && global->Shock);
    EXPECT_EQ(global->Coin, 0);
    EXPECT_EQ(global->PlayerName, "PLAYER");
    EXPECT_EQ(global->PlayerCountry, "null");
    // Each item is led by a colon, and a list is the items run together.
    EXPECT_EQ(Stored("UnlockItemData"), ":Weapon0:Effect1:Avater5");
    EXPECT_EQ(Stored("SelectedWeaponItemData") + Stored("SelectedEffectItemData") + Stored("SelectedAvaterItemData"),
              ":Weapon0:Effect1:Avater5");

    // The amount is past the range of a 32-bit integer and must be stored in plain digits, not
    // with an exponent. A double holds whole numbers of this size exactly, so taking it off again
    // leaves 700 to the coin.
    global->IncCoin(3e15);
    EXPECT_EQ(Stored("GameCoin"), "3000000000000000");
    global->IncCoin(700 - 3e15);
    global->SetUnlockItem("Weapon7_1");
    global->SetSelectedWeaponItemEx("Weapon7_1");
    // The repeated item is dropped: the list reads back as two entries.
    global->SetSelectedAvaterItemEx({"Avater3", "Avater4", "Avater3"});
    global->SetWeaponLevel("Weapon7_1", 12);
    Store::Get().SetInt("Music", 2);
    // The setter has only written to the store; the field takes the new weapon at the next boot.
    EXPECT_EQ(global->SelectedWeapon, "Weapon0");

    game.Restart();
    game.Boot();
    EXPECT_FALSE(global->Music);
    EXPECT_EQ(global->Coin, 700);
    EXPECT_EQ(Stored("UnlockItemData"), ":Weapon0:Effect1:Avater5:Weapon7_1");
    // Items are matched by their whole name, so owning Weapon7_1 does not unlock the shorter name
    // that it begins with.
    EXPECT_FALSE(global->IsUnlockItem("Weapon7"));
    EXPECT_EQ(global->SelectedWeapon, "Weapon7_1");
    EXPECT_THAT(global->SelectedAvater, ElementsAre("Avater3", "Avater4"));
    EXPECT_EQ(global->GetWeaponLevel("Weapon7_3"), 0);
    EXPECT_EQ(global->GetWeaponGrade("Weapon7_3"), 2);
    EXPECT_EQ(global->GetWeaponGrade("Weapon7_5"), 0);
}

TEST(GameGlobal, DamagedValuesFallBackAndTheOthersAreKept) {
    // Some of these are no number or have something after it, nan and inf are not finite, and
    // 1e999 is too large for a double. Each has to end as 0 coins.
    for (const char* coins : {"", "lots", "12abc", "1,5", "nan", "inf", "1e999"}) {
        TestGame game({.Saved = {{"GameCoin", coins},
                                 {"GamePlayerName", "Ada"},
                                 {"SelectedWeaponItemData", ":Effect2"},
                                 {"SelectedEffectItemData", ":"},
                                 {"SelectedAvaterItemData", ":Avater9:Avater3"}},
                       .FirstScene = ""});
        game.Boot();
        EXPECT_EQ(global->Coin, 0) << coins;
        // An item of the wrong kind and an empty list both give the default. In the last list only
        // the unknown entry is dropped, and the valid one after it stays.
        EXPECT_EQ(global->SelectedWeapon, "Weapon0");
        EXPECT_EQ(global->SelectedEffect, "Effect1");
        EXPECT_THAT(global->SelectedAvater, ElementsAre("Avater3"));
        EXPECT_EQ(global->PlayerName, "Ada");
    }
}

TEST(GameGlobal, FormatsCoinsAndTimes) {
    // Amounts are rounded before they are grouped, so 999.6 becomes 1,000, and a negative amount
    // shows as 0.
    const std::pair<double, const char*> coins[] = {
        {-50, "0"}, {0, "0"}, {999, "999"}, {999.6, "1,000"}, {100000, "100,000"}, {1234567, "1,234,567"}};
    for (const auto& [amount, text] : coins) EXPECT_EQ(GameGlobal::FormatCoin(amount), text);
    // Hours appear from 3600 seconds on and do not wrap at a day: 93909 = 26 * 3600 + 5 * 60 + 9.
    const std::pair<int, const char*> times[] = {
        {0, "00:00"}, {3599, "59:59"}, {3600, "01:00:00"}, {93909, "26:05:09"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(GameGlobal::FormatTime(seconds), text);
}

TEST(GameGlobal, ActivityEventsGoByRealTimeInTheForeground) {
    TestGame game({.FirstScene = ""});
    game.Boot();
    Time::Get().SetScale(0.03f);
    game.Run(119);
    Engine::Get().SetMinimised(true);
    game.Run(60);
    EXPECT_THAT(game.Attribution->Names(), ElementsAre());

    Engine::Get().SetMinimised(false);
    // The foreground time is now 119 + 122 = 241 seconds, as the 60 minimised ones do not count.
    // By scaled time only about 7 would have passed.
    game.Run(122);
    EXPECT_THAT(game.Attribution->Names(),
                ElementsAre("EventOnApplicationResume", "UserActive", "UserAlive", "UserAlive"));

    // Only the first return is silent.
    Engine::Get().SetMinimised(true);
    Engine::Get().SetMinimised(false);
    EXPECT_EQ(game.Attribution->Count("UserActive"), 2);
}

TEST(GameGlobal, ATipRisesAndGoesInRealTime) {
    TestGame game({.FirstScene = ""});
    game.Boot();
    Time::Get().SetScale(0.03f);
    global->ShowNoAdTip();
    // This Ref turns false once its object is destroyed, which is how the end of the tip is seen
    // below.
    const Ref<Object> first = global->ObjectList.back();
    const Widget& pill = *first->Find("Tip")->Get<Widget>();
    const float height = pill.ScreenPosition().y;
    game.Run(1);
    EXPECT_TRUE(IsTextShown("ads are not ready"));
    EXPECT_FLOAT_EQ(pill.ScreenPosition().y, height + 15);

    global->ShowTip("second");
    // The first tip is now 1.4 seconds old and still there; at 1.6 it is gone, while the second,
    // at 0.6, stays.
    game.Run(0.4f);
    EXPECT_TRUE(first);
    game.Run(0.2f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(IsTextShown("second"));

    // An empty entry stands for an object that is already gone, and clearing must get past it.
    global->ObjectList.emplace_back();
    global->ClearGameObjectList();
    game.Step();
    EXPECT_FALSE(IsTextShown("second"));
    EXPECT_TRUE(global->ObjectList.empty());
}

TEST(GameGlobal, TheRatingPromptComesOnceAtEachOfTwoLevelsAfterTheTutorial) {
    TestGame game({.FirstScene = ""});
    game.Boot();
    // The list is emptied before the prompt is asked for, so whatever is in it afterwards was
    // opened by this call.
    const auto opensAt = [](int level) {
        Store::Get().SetInt("UnlockMainLevel", level);
        global->ClearGameObjectList();
        global->ShowStoreScore();
        return !global->ObjectList.empty();
    };
    EXPECT_FALSE(opensAt(7));
    Store::Get().SetInt("GameHelpMenu2", 1);
    EXPECT_FALSE(opensAt(8));
    EXPECT_TRUE(opensAt(7));
    EXPECT_FALSE(opensAt(7));
    EXPECT_EQ(Store::Get().GetInt("ShowStoreScoreLevel_5"), 1);
    EXPECT_TRUE(opensAt(12));

    // Writing 0 back does not reopen the prompt, so coming only once does not rest on the value
    // being 1.
    Store::Get().SetInt("ShowStoreScoreLevel_5", 0);
    EXPECT_FALSE(opensAt(7));
}

TEST(GameGlobal, ThePopUpAdNeedsItsSwitchThreePointsAndAnAd) {
    TestGame game({.FirstScene = ""});
    game.Boot();
    ScriptedAds::Unit& unit = game.Ads->InterstitialUnit;
    // While the switch is off, points are not even stored.
    global->IncPopUpAdCount(3);
    EXPECT_FALSE(Store::Get().Has("PopUpAdCount"));

    global->IsPopUpAd = true;
    global->IncPopUpAdCount(2);
    global->ShowPopUpAd();
    global->IncPopUpAdCount(1);
    unit.Ready = false;
    // Three points are reached but no ad is ready. The points must survive this call, for the next
    // one shows the ad without any being added.
    global->ShowPopUpAd();
    EXPECT_EQ(unit.ShowCount, 0);

    unit.Ready = true;
    global->ShowPopUpAd();
    EXPECT_EQ(unit.ShowCount, 1);
    EXPECT_EQ(Store::Get().GetInt("PopUpAdCount"), 0);
    // The two calls made with three points count as requests, the one without a ready ad included;
    // the call made with two points does not.
    EXPECT_EQ(game.Attribution->Count("EventAdReq pop_up Interstital"), 2);
}

TEST(GameGlobal, TheDefeatEffectIsMadeOnlyWhenSelected) {
    TestGame game({.FirstScene = ""});
    game.Boot();
    const Vec3 place{1, 2, 3};
    // A fresh start has Effect1 selected, which makes neither an object nor a sound.
    EXPECT_FALSE(global->CreateSelectedEffect(place, FromEuler({0, 90, 0})));
    EXPECT_FALSE(Scene::Get().Find("Sound:effect2"));

    global->SelectedEffect = "Effect2";
    EXPECT_TRUE(global->CreateSelectedEffect(place, FromEuler({0, 90, 0})));
    ASSERT_EQ(global->ObjectList.size(), 1u);
    EXPECT_EQ(global->ObjectList[0]->Position(), place);
    EXPECT_EQ(Scene::Get().Find("Sound:effect2")->Position(), place);
}

} // namespace
} // namespace stillpoint
