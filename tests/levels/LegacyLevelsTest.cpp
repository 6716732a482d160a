/*
 * Checks the old levels, which are built by applying small differences to the live layouts. The
 * first test runs Follow on a made-up layout, and the second pins the sizes and kinds of the real
 * result.
 */
#include <gmock/gmock.h>

#include "levels/legacy/LevelData.h"
#include "tables/NumberText.h"

namespace stillpoint {
namespace {

using testing::ElementsAre;

ObjectEntry At(std::string_view kind, std::string_view x) {
    return {kind, x, "0", "0", "0", "0", "0"};
}

TEST(LegacyLevels, DifferencesCountTheLiveEntries) {
    using namespace legacy;
    // Positions in the differences are indexes into this array, Role and Girl included, though
    // Follow leaves those two out of its result.
    const ObjectEntry live[]{At("Role", "0"),     At("Girl", "1"),    At("EnemyKnife", "2"),
                             At("EnemyGun", "3"), At("Weapon7", "4"), At("Boom1", "5")};

    EXPECT_THAT(Follow(live), ElementsAre(At("1", "2"), At("3", "3"), At("17", "4"), At("0", "5")));
    // Earlier changes do not shift the positions: 3 is still the gunner after Drop(2). Position 6
    // is one past the end, so it appends.
    EXPECT_THAT(
        Follow(live, {Drop(2), AddBefore(3, {At("1", "7")}), Replace(4, At("11", "8")), AddBefore(6, {At("2", "9")})}),
        ElementsAre(At("1", "7"), At("3", "3"), At("11", "8"), At("0", "5"), At("2", "9")));
}

// The old levels are derived from the live layouts, so a change there must not alter what they are made of.
TEST(LegacyLevels, KeepTheirShapeAndKinds) {
    std::vector<std::vector<int>> shape;
    // One counter for each kind number from 0 to 17; at throws on a higher one. The expected
    // counters and the expected sizes both add up to 854 entries, so a deliberate change has to
    // keep the two in step.
    std::vector<int> entriesById(18);
    for (const LegacyLevel& level : LevelData::Levels()) {
        shape.emplace_back();
        for (const LegacyLayout& layout : level) {
            shape.back().push_back(static_cast<int>(layout.size()));
            for (const ObjectEntry& entry : layout) {
                ++entriesById.at(ParseInt(entry.Kind));
            }
        }
    }
    // clang-format off
    EXPECT_EQ(shape, (std::vector<std::vector<int>>{
        {7, 10, 14, 17}, {5, 8, 9}, {7, 11, 13}, {9, 11, 12}, {12, 14}, {10, 13}, {12, 18}, {19, 22}, {29, 33},
        {17, 22}, {8, 11, 13, 14}, {11, 13, 14, 17}, {13, 15, 17, 19, 23}, {13, 17, 20, 24}, {12, 14, 18, 22, 25},
        {13, 16, 17, 20}, {6, 8, 14}, {9, 12, 14, 18}}));
    // clang-format on
    EXPECT_THAT(entriesById, ElementsAre(35, 293, 24, 193, 60, 44, 38, 22, 13, 20, 17, 1, 10, 9, 22, 17, 19, 17));
}

} // namespace
} // namespace stillpoint
