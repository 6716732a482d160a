/*
 * Gives the arena tests their data: the layouts of a scene from the three level tables, and the
 * place and ground of an entry.
 */
#include "content/SceneLayouts.h"

#include <fmt/core.h>

#include "engine/physics/Physics.h"
#include "level/Names.h"
#include "levels/branch/BranchLevelData.h"
#include "levels/endless/EndlessLevelData.h"
#include "levels/main/MainLevelData.h"
#include "tables/NumberText.h"

namespace stillpoint {

std::string SceneName(const testing::TestParamInfo<std::size_t>& info) {
    // GoogleTest takes this as part of the test's name, so scene names must be unique and made of
    // letters, digits and underscores.
    return std::string(arenas::Plans()[info.param].Scene);
}

std::vector<Layout> LayoutsOf(std::string_view scene) {
    // Layouts are not compared, so one that occurs in several rows is returned several times. A
    // scene in no table gives an empty list.
    std::vector<Layout> layouts;
    for (const LevelTable* table : {&MainLevelData::Data(), &BranchLevelData::Data(), &EndlessLevelData::Data()}) {
        for (const LevelRow& row : *table) {
            if (row.Scene == scene) layouts.insert(layouts.end(), row.Group.begin(), row.Group.end());
        }
    }
    return layouts;
}

Vec3 PlaceOf(const ObjectEntry& entry) {
    return {ParseFloat(entry.X), ParseFloat(entry.Y), ParseFloat(entry.Z)};
}

std::optional<Vec3> GroundOf(const ObjectEntry& entry) {
    constexpr float kDeepestSunk = 0.15f;
    const bool isFigure = entry.Kind.starts_with("Enemy") || entry.Kind == "Girl";
    const float longestFall = entry.Kind == "Role" ? 1.6f : isFigure ? 0.2f : 0.75f;
    // Starting 0.15 higher finds the ground of an entry that is slightly sunk. A Role at height
    // 1.03 is searched from 1.18 down to -0.57, an enemy at 0.33 only from 0.48 to 0.13.
    const auto hit = Physics::Get().Raycast(PlaceOf(entry) + kUp * kDeepestSunk, -kUp, kDeepestSunk + longestFall,
                                            {layers::kScenery});
    return hit ? std::optional(hit->Point) : std::nullopt;
}

std::string Shown(Vec3 place) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", place.x, place.y, place.z);
}

} // namespace stillpoint
