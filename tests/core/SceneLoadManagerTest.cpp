/*
 * Checks what each kind of load leaves in the load manager for the next scene: the mode, the
 * objects, the level number and the extra attributes. The tests call a load and read these fields
 * at once, and step the game only when the scene itself has to change. Counters and marks live in
 * the store, so some tests set them beforehand or restart the game to see that they last. Slow
 * motion is switched on before several loads to show that a load ends it.
 */
#include <gmock/gmock.h>

#include "core/GameGlobal.h"
#include "core/SceneLoadManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"
#include "levels/branch/BranchLevelData.h"
#include "levels/main/MainLevelData.h"
#include "support/TestGame.h"

namespace stillpoint {
namespace {

using testing::ElementsAre;

// One manager serves all tests, so its fields may hold what an earlier test left; each test
// performs its own load before it reads them.
SceneLoadManager& loads = SceneLoadManager::instance;

class SceneLoadManagerTest : public testing::Test {
protected:
    SceneLoadManagerTest() { game.Boot(); }

    /// Enters a branch level and gives the row of the table that it plays.
    static int EnterBranch(int index) {
        loads.LoadBranchLevel(index);
        const LevelTable& table = BranchLevelData::Data();
        const auto row = std::ranges::find_if(table, [](const LevelRow& candidate) {
            // Layouts are compared by the address of their data, not by content, so the row is
            // found even if two rows place the same things.
            return std::ranges::count(candidate.Group, loads.SceneObjects.data(), &Layout::data) > 0;
        });
        EXPECT_EQ(loads.SceneName, row->Scene);
        return static_cast<int>(row - table.begin());
    }

    TestGame game{{.FirstScene = ""}};
};

TEST_F(SceneLoadManagerTest, HandsAMainLevelOverAndKeepsOnlyTheServices) {
    const Ref<Object> leftOver = Scene::Get().Create("LeftOver");
    Time::Get().SetScale(0.03f);
    loads.LoadMainLevel(3);
    EXPECT_EQ(Time::Get().Scale(), 1);
    // The index counts from 0 and the level from 1, so index 3 is level 4.
    EXPECT_EQ(loads.MainLevel, 4);
    EXPECT_EQ(loads.SceneObjects.data(), MainLevelData::Data()[3].Group[0].data());
    EXPECT_EQ(loads.MainTrailUnlock->TrailName, "Weapon2_1");
    EXPECT_EQ(Store::Get().GetInt("StoreScorePlayLevel_0"), 1);

    game.Step(2);
    EXPECT_EQ(SceneLoader::Get().CurrentName(), MainLevelData::Data()[3].Scene);
    // The Ref turns false because the object went with the old scene, while the services named
    // below are still found.
    EXPECT_FALSE(leftOver);
    for (const char* name : {"GameGlobal", "AudioManager", "VMaxSdk", "VAdjust"}) EXPECT_TRUE(Scene::Get().Find(name));
}

TEST_F(SceneLoadManagerTest, OnceTheGameIsRatedNoLevelLoadMarksTheStore) {
    // With this mark set the counter is never written; without it the test above finds it at 1
    // after one load.
    Store::Get().SetInt("ShowStoreScoreTip", 1);
    loads.LoadMainLevel(3);
    loads.LoadBranchLevel(0);
    loads.LoadEndless();
    EXPECT_FALSE(Store::Get().Has("StoreScorePlayLevel_0"));
}

TEST_F(SceneLoadManagerTest, EachWayOutOfALevelRunsAtFullSpeed) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a won branch level", [] { loads.LoadNextBranchLevel(3); }},
        {"the way to the menu", [] { loads.LoadMenu(); }},
    };
    for (const auto& [way, leave] : ways) {
        // Each way out starts from a newly started level that is slowed again, so the first cannot
        // make the second pass.
        game.StartBranchLevel(0);
        Time::Get().SetScale(0.03f);
        leave();
        EXPECT_EQ(Time::Get().Scale(), 1) << way;
    }
}

TEST_F(SceneLoadManagerTest, EachLoadSetsItsModeAndOnlyItsOwnFields) {
    loads.LoadMainLevel(10);
    EXPECT_EQ(loads.SceneMode, SceneModeEnum::Boss1);
    EXPECT_THAT(loads.ExtendedAttributes, ElementsAre("5"));

    loads.LoadEndless();
    EXPECT_EQ(loads.PlayMode, PlayModeEnum::Endless);
    EXPECT_EQ(loads.SceneMode, SceneModeEnum::Endless);
    EXPECT_THAT(loads.ExtendedAttributes, ElementsAre("5", "20", "3", "20", "10", "30", "30"));
    // Still 11 from index 10 above, as the endless mode leaves the main level alone.
    EXPECT_EQ(loads.MainLevel, 11);

    loads.LoadMainLevel(0);
    EXPECT_EQ(loads.PlayMode, PlayModeEnum::Main);
    EXPECT_EQ(loads.SceneMode, SceneModeEnum::Normal);
    // A normal level has no attributes, so the seven of the endless mode must be cleared and not
    // merely left unset.
    EXPECT_THAT(loads.ExtendedAttributes, ElementsAre());
}

TEST_F(SceneLoadManagerTest, SendsTheStartEvents) {
    for (const int index : {0, 1, 1, 6}) loads.LoadMainLevel(index);
    for (const int index : {0, 0, 1}) loads.LoadBranchLevel(index);
    loads.LoadEndless();
    // Eight loads send six events. The one marked First comes once for each kind of level, though
    // both lists repeat an index, and the endless mode sends nothing.
    EXPECT_THAT(game.Attribution->Names(), ElementsAre("MainStartFirst_1", "MainStart_1", "MainStart_1",
                                                       "BranchStartFirst_1", "BranchStart_1", "BranchStart_1"));
}

TEST_F(SceneLoadManagerTest, EachBranchLevelRotatesOnItsOwnAlsoAcrossRuns) {
    std::vector<int> rows[5];
    for (int round = 0; round < 5; ++round) {
        // All five levels are entered in every round, so a shared counter would show up as skipped
        // rows. The restart after it proves that the positions are stored.
        for (int index = 0; index < 5; ++index) rows[index].push_back(EnterBranch(index));
        game.Restart();
        game.Boot();
    }
    // The first level owns four rows and the others three each, so five rounds take every one of
    // them past its end and back to its first row.
    EXPECT_THAT(rows[0], ElementsAre(0, 1, 2, 3, 0));
    EXPECT_THAT(rows[1], ElementsAre(4, 5, 6, 4, 5));
    EXPECT_THAT(rows[2], ElementsAre(7, 8, 9, 7, 8));
    EXPECT_THAT(rows[3], ElementsAre(10, 11, 12, 10, 11));
    EXPECT_THAT(rows[4], ElementsAre(13, 14, 15, 13, 14));
}

TEST_F(SceneLoadManagerTest, ADamagedSubLevelStartsTheRotationOverAndEveryLayoutComesUp) {
    std::set<const ObjectEntry*> layouts;
    for (int round = 0; round < 10; ++round) {
        // Zero and negative values lie before the first sub-level and INT_MAX far past the last.
        // Each is treated as the first, which is row 4 here, and 2 is stored as the next.
        for (const int damaged : {0, -3, INT_MIN, INT_MAX}) {
            Store::Get().SetInt("NextBranchSubLevel_2", damaged);
            ASSERT_EQ(EnterBranch(1), 4);
            ASSERT_EQ(Store::Get().GetInt("NextBranchSubLevel_2"), 2);
            layouts.insert(loads.SceneObjects.data());
        }
    }
    // The 10 * 4 = 40 entries all play row 4, and between them every layout in its group has to
    // turn up.
    EXPECT_EQ(layouts.size(), BranchLevelData::Data()[4].Group.size());
    EXPECT_EQ(loads.BranchPlayerHP, 3);
}

TEST_F(SceneLoadManagerTest, AWonBranchLevelEndsThroughABlindBoxOnTheMap) {
    game.StartBranchLevel(0);
    const Ref<Object> placed = GameGlobal::instance->ObjectList.at(0);
    loads.LoadNextBranchLevel(3);
    game.Step();
    EXPECT_FALSE(placed);
    EXPECT_EQ(game.Attribution->Count("BranchWin_1"), 1);

    EXPECT_TRUE(game.RunUntil([&] {
        // Taps the first button that can be reached, frame after frame, and so gets through the
        // blind box without knowing its steps.
        if (const auto buttons = ReachableButtons(); !buttons.empty()) game.Touch.Tap(*buttons.front());
        return SceneLoader::Get().CurrentName() == "Menu";
    }));
    EXPECT_TRUE(GameGlobal::instance->IsMenuToMap());
}

} // namespace
} // namespace stillpoint
