/*
 * Checks the level tables as data, without running the game. ForEachLayout takes a check through
 * the layouts of the main, branch and endless tables, and the tests use it for spelling, order,
 * waves and spacing. LayoutSizes serves the one test that pins which layouts the rows play.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "levels/branch/BranchLevelData.h"
#include "levels/endless/EndlessLevelData.h"
#include "levels/main/MainLevelData.h"
#include "tables/NumberText.h"

namespace stillpoint {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

// Girl counts as an enemy here, so the order and spacing rules cover her too.
bool IsEnemy(const ObjectEntry& entry) {
    return entry.Kind.starts_with("Enemy") || entry.Kind == "Girl";
}

// Height is left out: entries 3 apart in X and 4 in Z are 5 apart, however high either one is.
float GroundDistance(const ObjectEntry& a, const ObjectEntry& b) {
    return std::hypot(ParseFloat(a.X) - ParseFloat(b.X), ParseFloat(a.Z) - ParseFloat(b.Z));
}

template <class Check>
void ForEachLayout(Check check) {
    for (const LevelTable* table : {&MainLevelData::Data(), &BranchLevelData::Data(), &EndlessLevelData::Data()}) {
        for (const LevelRow& row : *table) {
            for (const Layout layout : row.Group) {
                // The trace lasts until the end of this pass, so a failure inside the check names
                // the scene and the size of the layout.
                SCOPED_TRACE(testing::Message() << "scene " << row.Scene << ", " << layout.size() << " entries");
                check(row, layout);
            }
        }
    }
}

// The sizes come as one flat list in row order: the 19 branch rows give 49 numbers, because a row
// can hold several layouts.
std::vector<std::size_t> LayoutSizes(const LevelTable& table) {
    std::vector<std::size_t> sizes;
    for (const LevelRow& row : table) {
        for (const Layout layout : row.Group) {
            sizes.push_back(layout.size());
        }
    }
    return sizes;
}

TEST(LevelTables, RowsPlayTheirOwnLayouts) {
    EXPECT_EQ(MainLevelData::Data().size(), 36u);
    EXPECT_THAT(LayoutSizes(MainLevelData::Data()),
                testing::ElementsAreArray({8, 5,  5,  6,  7,  8,  9,  11, 13, 19, 14, 11, 12, 14, 14, 14, 13, 14,
                                           7, 10, 30, 15, 23, 15, 19, 15, 14, 14, 24, 12, 21, 21, 26, 15, 10, 17}));
    EXPECT_EQ(BranchLevelData::Data().size(), 19u);
    EXPECT_THAT(LayoutSizes(BranchLevelData::Data()),
                testing::ElementsAreArray({7,  8,  10, 7,  10, 14, 11, 10, 10, 10, 12, 14, 12, 13, 30, 34, 11,
                                           14, 13, 19, 20, 23, 15, 18, 12, 14, 15, 14, 15, 18, 16, 18, 20, 24,
                                           18, 21, 25, 15, 19, 23, 26, 17, 18, 21, 9,  15, 12, 14, 17}));
    EXPECT_THAT(LayoutSizes(EndlessLevelData::Data()), ElementsAre(111));
}

TEST(LevelTables, EveryEntryIsAKnownKindWithPlainNumbers) {
    const auto knownKind = MatchesRegex("Role|Girl|Enemy(Knife|Gun)|Boom[12]|Weapon([12347]|1_1|7_[1-7])");
    // The whole text has to match. "1.5" and "-0.25" pass, while "1.50", "01", ".5" and "1e3" do
    // not.
    const auto plainNumber = MatchesRegex("-?(0|[1-9][0-9]*)(\\.[0-9]{0,6}[1-9])?");
    ForEachLayout([&](const LevelRow&, Layout layout) {
        for (const ObjectEntry& e : layout) {
            EXPECT_THAT(std::string(e.Kind), knownKind);
            for (const std::string_view number : {e.X, e.Y, e.Z, e.RotationX, e.RotationY, e.RotationZ}) {
                EXPECT_THAT(std::string(number), plainNumber);
            }
        }
    });
}

TEST(LevelTables, ALayoutIsAStartThenEnemiesThenObjectsWithABossWhereItsModeNeedsOne) {
    ForEachLayout([](const LevelRow& row, Layout layout) {
        EXPECT_EQ(layout.front().Kind, "Role");
        EXPECT_EQ(std::ranges::count(layout, "Role", &ObjectEntry::Kind), 1);
        EXPECT_TRUE(IsEnemy(layout[1]));
        // Past the start, no enemy may follow an object. The wave test relies on this when it
        // stops at the first entry that is not an enemy.
        EXPECT_TRUE(std::ranges::is_partitioned(layout.subspan(1), IsEnemy));
        const bool needsBoss = row.SceneMode.starts_with("Boss1") || row.SceneMode.starts_with("Endless");
        EXPECT_EQ(std::ranges::count(layout, "Girl", &ObjectEntry::Kind), needsBoss ? 1 : 0);
    });
}

TEST(LevelTables, WavesOfThreeAreAGunnerAndTwoKnives) {
    ForEachLayout([](const LevelRow& row, Layout layout) {
        if (row.SceneMode != "Increase:3") {
            return;
        }
        // Main level 10 goes without its third gunner.
        const bool shortLastWave = &row == &MainLevelData::Data()[9];
        for (std::size_t i = 1; IsEnemy(layout[i]); ++i) {
            // Entry 0 is the start, so waves begin at entries 1, 4, 7 and so on. In the short
            // level, entry 7 is a knife instead.
            const bool leadsWave = i % 3 == 1 && !(shortLastWave && i == 7);
            EXPECT_EQ(layout[i].Kind, leadsWave ? "EnemyGun" : "EnemyKnife") << "entry " << i;
        }
    });
}

TEST(LevelTables, NobodyIsPlacedOnTopOfSomethingElse) {
    static constexpr float kElbowRoom = 0.8f;
    ForEachLayout([](const LevelRow& row, Layout layout) {
        if (row.SceneMode != "Normal" && !row.SceneMode.starts_with("Countdown")) {
            return; // Waves take turns on the same ground.
        }
        for (const ObjectEntry& figure : layout) {
            for (const ObjectEntry& other : layout) {
                // An entry is not compared with itself, told apart by address. Weapons may lie
                // close to anyone, and two barrels may touch, since neither is a figure.
                if (&figure != &other && (IsEnemy(figure) || figure.Kind == "Role") &&
                    !other.Kind.starts_with("Weapon")) {
                    EXPECT_GT(GroundDistance(figure, other), kElbowRoom) << figure.Kind << " and " << other.Kind;
                }
            }
        }
    });
}

} // namespace
} // namespace stillpoint
