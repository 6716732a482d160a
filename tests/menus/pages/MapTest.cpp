/*
 * Drives the level map with simulated touches and checks which points are open, which one is
 * marked, what GO does for it and whether the labels stay readable. Each test builds a MenuGame
 * from saved values, above all UnlockMainLevel, and all but the one for the tip without a branch
 * then open the map through MapButton. Marked and MapLabels search below MapMenu::instance, so the
 * map has to be open before they are called. Tests that enter a level read SceneLoadManager or the
 * scene's name afterwards to learn which one was started.
 */
#include "core/SceneLoadManager.h"
#include "menus/MenuGame.h"
#include "menus/pages/MapMenu.h"
#include "menus/pages/MapPoint.h"

namespace stillpoint {
namespace {

using testing::ElementsAre;

// The member pointer picks both the component type to search the scene for and the object whose
// activity is counted, so one function serves main points and branch points.
template <class Point>
int CountShown(Ref<Object> Point::*look) {
    return std::ranges::count_if(Scene::Get().All<Point>(), [&](Point* point) { return (point->*look)->IsActive(); });
}

/// The names of the tap targets of the marked points.
std::vector<std::string> Marked() {
    // A list instead of a single name lets a test fail both when nothing is marked and when two
    // points are marked at once.
    std::vector<std::string> names;
    for (const MapStop* stop : MapMenu::instance->Owner().AllInChildren<MapStop>()) {
        if (stop->Selected->IsActive()) names.push_back(stop->SelectedButton->Owner().Name);
    }
    return names;
}

TEST(Map, OpensOnThePointThatIsDue) {
    const struct {
        int Stored, OpenPoints, OpenBranches;
        const char* Due;
    } cases[] = {
        {1, 1, 0, "Level1"},    {-3, 1, 0, "Level1"},   {4, 4, 1, "Level4"},
        {16, 16, 4, "Level16"}, {33, 33, 5, "Level33"}, {34, 33, 5, "Branch5"},
    };
    // The odd rows are the out of range ones: -3 opens the map like 1, and 34 goes past the 33
    // main points, so all of those are open and the mark falls on Branch5 instead of a Level34.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        MenuGame game({.Saved = {{"UnlockMainLevel", c.Stored}}});
        game.Tap("MapButton");
        EXPECT_EQ(CountShown(&MapPoint::RedPoint), c.OpenPoints);
        EXPECT_EQ(CountShown(&MapPointBranch::GreenPoint), c.OpenBranches);
        const auto isRed = [](const MapPoint* point) { return point->RedLine->IsRunning(); };
        // One line fewer runs than points are open: with 16 open points 15 lines run, and with a
        // single one none does.
        EXPECT_EQ(std::ranges::count_if(Scene::Get().All<MapPoint>(), isRed), c.OpenPoints - 1);
        EXPECT_THAT(Marked(), ElementsAre(c.Due));
        ASSERT_TRUE(FindButton(c.Due));
        // Marking the due point is not enough; the map must also have scrolled it to this height,
        // wherever on the map it lies.
        EXPECT_NEAR(CenterOf(*FindButton(c.Due)).y, 360, 1);
    }
}

TEST(Map, ALockedPointIgnoresTapsAndAnOpenOneIsPlayed) {
    MenuGame game({.Saved = {{"UnlockMainLevel", 3}}});
    game.Tap("MapButton");
    // With 3 saved, Level4 is the first main point still closed, and Branch1 is closed too. The
    // mark must stay on Level3 after both taps.
    for (const char* locked : {"Level4", "Branch1"}) game.Touch.Tap(*Scene::Get().Find(locked)->Get<Button>());
    EXPECT_THAT(Marked(), ElementsAre("Level3"));

    game.Tap("Level1");
    EXPECT_THAT(Marked(), ElementsAre("Level1"));
    EXPECT_EQ(MapMenu::instance->MessionText->Value, "Eliminate all enemies.");
    game.Tap("GO");
    // Level3 is the furthest open level, yet GO has to start the one that was tapped: it follows
    // the mark and not the progress.
    EXPECT_EQ(SceneLoader::Get().CurrentName(), "000");
}

TEST(Map, EveryPointCanBeScrolledToAndTappedOnTheNarrowestScreen) {
    // A saved 34 opens every point, so no tap in the loop can be ignored because its point is
    // locked.
    MenuGame game({.Saved = {{"UnlockMainLevel", 34}}, .ScreenSize = {1024, 768}});
    game.Tap("MapButton");
    for (const MapStop* stop : MapMenu::instance->Owner().AllInChildren<MapStop>()) {
        const std::string& name = stop->SelectedButton->Owner().Name;
        game.Touch.ScrollTo(*stop->SelectedButton);
        game.Touch.Tap(*stop->SelectedButton);
        EXPECT_THAT(Marked(), ElementsAre(name));
    }
}

/// The district signs, and the names under the branch points.
std::vector<const Widget*> MapLabels() {
    std::vector<const Widget*> labels;
    for (const Widget* widget : MapMenu::instance->Owner().AllInChildren<Widget>()) {
        const std::string& name = widget->Owner().Name;
        // An object called "Name" counts only if its parent is a branch point, while a "Sign"
        // counts wherever it hangs.
        if (name == "Sign" || (name == "Name" && widget->Owner().Parent()->Get<MapPointBranch>())) {
            labels.push_back(widget);
        }
    }
    return labels;
}

// Both comparisons are strict, so ranges that merely touch do not overlap: 0 to 8 and 8 to 16 give
// false.
bool Overlap(float min1, float max1, float min2, float max2) {
    return min1 < max2 && min2 < max1;
}

TEST(Map, NoLabelIsCutByAnEdgeOrHiddenUnderAButtonWhereverTheMapStopsOnTheNarrowestScreen) {
    MenuGame game({.Saved = {{"UnlockMainLevel", 34}}, .ScreenSize = {1024, 768}});
    game.Tap("MapButton");
    // A label that scrolls past the corner buttons must keep out of their columns.
    const Rect back = Scene::Get().Find("ReturnButton")->Get<Widget>()->ScreenRect();
    const Rect mission = Scene::Get().Find("Mission")->Get<Widget>()->ScreenRect();
    // The margin grows with the height of the screen: 8 at 720, and 8 * 768 / 720, about 8.5,
    // here.
    const float margin = 8 * game.Device.Size.y / 720.0f;
    const std::vector<const Widget*> labels = MapLabels();
    // Without this count the loops below would pass with nothing checked if the objects were
    // renamed and no label was found.
    ASSERT_EQ(labels.size(), 16u);
    for (const MapPoint* point : Scene::Get().All<MapPoint>()) {
        // Centring each point in turn brings the map to the places where it can come to rest. The
        // frame after it lets the new position take effect before the rectangles are read.
        MapMenu::instance->ToPoint(point->Owner());
        game.Step();
        for (const Widget* label : labels) {
            const Rect rect = label->ScreenRect();
            SCOPED_TRACE(label->Owner().Find("Text")->Get<Text>()->Value);
            EXPECT_GT(rect.X, back.Max().x + margin);
            EXPECT_LT(rect.Max().x, mission.X - margin);
            // A label may be wholly on the screen or wholly off it. What fails is one that reaches
            // into the band around the top or bottom edge, here about 759.5 to 776.5 for the edge
            // at 768.
            for (const float edge : {0.0f, game.Device.Size.y}) {
                EXPECT_FALSE(Overlap(rect.Y, rect.Max().y, edge - margin, edge + margin))
                    << "at the edge " << edge << " while point " << point->SelectedButton->Owner().Name
                    << " is centred";
            }
        }
    }
}

TEST(Map, APricedLevelIsBoughtOnceAndNeedsGoTwiceHoweverManyFingersPressIt) {
    // The saved coins equal the price exactly, so one payment leaves 0.
    MenuGame game({.Saved = {{"UnlockMainLevel", 15}, {"GameCoin", "7500"}}});
    game.Tap("MapButton");
    EXPECT_TRUE(IsTextShown("7,500 Coins Unlock"));
    game.TapWithTwoFingers("GO");
    game.Run(0.4f);
    // The first GO only pays. Neither finger may carry on into the level, even after the purchase
    // has gone through.
    EXPECT_FALSE(IsInLevel());
    EXPECT_FALSE(IsTextShown("Coins Unlock"));
    EXPECT_EQ(Coins(), 0);

    // Reopening proves that the purchase was saved: with 0 coins left, GO could not pay a second
    // time and must lead straight into the level.
    game.Reopen();
    game.Tap({"MapButton", "GO"});
    EXPECT_TRUE(IsInLevel());
    EXPECT_EQ(SceneLoadManager::instance.MainLevel, 15);
}

TEST(Map, ShortOfCoinsTheTipOffersTheHighestOpenBranch) {
    // One coin short of the 15,000 asked, the closest case in which the purchase must still be
    // refused.
    MenuGame game({.Saved = {{"UnlockMainLevel", 26}, {"GameCoin", "14999"}}});
    game.Tap({"MapButton", "GO"});
    EXPECT_TRUE(IsTextShown("14,999/15,000"));
    EXPECT_TRUE(IsTextShown("enter \"LEVEL 25\".\nChallenge \"HELL 05\" to obtain more gold coins."));
    // At first OkButton is the only thing to tap, and the test lets another 1.3 seconds pass
    // before it taps NoButton.
    EXPECT_THAT(ReachableNames(), ElementsAre("OkButton"));
    game.Run(1.3f);
    game.Tap("NoButton");
    EXPECT_FALSE(IsShown("UnlockMainLevelTip"));

    game.Tap({"GO", "OkButton"});
    EXPECT_TRUE(IsInLevel());
    EXPECT_EQ(SceneLoadManager::instance.BranchLevel, 5);
    // Accepting the tip starts the branch and leaves the coins as they were.
    EXPECT_EQ(Coins(), 14999);
}

TEST(Map, TheTipStartsNothingWhileNoBranchIsOpen) {
    MenuGame game;
    // The callback fails the test as soon as it is called, so OkButton has to close the tip
    // without starting anything.
    GameGlobal::instance->ShowUnlockMainLevelTip(14, [] { FAIL(); });
    game.Run(0.4f);
    game.Tap("OkButton");
    EXPECT_FALSE(IsShown("UnlockMainLevelTip"));
    EXPECT_EQ(game.Ads->RewardedUnit.ShowCount, 0);
}

TEST(Map, OnlyTheFirstEntryIntoABranchIsFree) {
    MenuGame game({.Saved = {{"UnlockMainLevel", 4}}});
    game.Tap({"MapButton", "Branch1"});
    EXPECT_FALSE(MapMenu::instance->StartButtonAdIcon->IsRunning());
    game.Tap("GO");
    EXPECT_TRUE(IsInLevel());
    EXPECT_EQ(SceneLoadManager::instance.PlayMode, PlayModeEnum::Branch);
    EXPECT_EQ(game.Ads->RewardedUnit.ShowCount, 0);

    // Entering is what uses up the free turn: the branch was not played to its end, and still the
    // next visit asks for an ad.
    game.Reopen();
    game.Tap({"MapButton", "Branch1"});
    EXPECT_TRUE(MapMenu::instance->StartButtonAdIcon->IsRunning());
    // The icon belongs to the marked point and not to the button, so marking a main level must
    // stop it again.
    game.Tap("Level4");
    EXPECT_FALSE(MapMenu::instance->StartButtonAdIcon->IsRunning());
}

TEST(Map, TwoFingersOnGoEnterABranchOnceAndWithoutAnAd) {
    MenuGame game({.Saved = {{"UnlockMainLevel", 4}}});
    game.Tap({"MapButton", "Branch1"});
    game.TapWithTwoFingers("GO");
    // The extra second gives a second start or a late ad the time to show up in the counts.
    game.Run(1);
    EXPECT_EQ(game.Attribution->Count("BranchStart_1"), 1);
    EXPECT_EQ(game.Ads->RewardedUnit.ShowCount, 0);
}

} // namespace
} // namespace stillpoint
