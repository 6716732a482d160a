#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "content/arenas/Arenas.h"
#include "engine/math/Math.h"
#include "tables/LevelRow.h"

// For tests that go through the level tables scene by scene.
namespace stillpoint {

/// The indexes of arenas::Plans(), as a test's parameters, and their names.
inline auto EachScene() {
    return testing::Range<std::size_t>(0, arenas::Plans().size());
}
std::string SceneName(const testing::TestParamInfo<std::size_t>& info);

/// Of the main, branch and endless tables.
std::vector<Layout> LayoutsOf(std::string_view scene);

Vec3 PlaceOf(const ObjectEntry& entry);
/// The point of the scenery that the entry stands or lies on, if there is one close under it.
std::optional<Vec3> GroundOf(const ObjectEntry& entry);
std::string Shown(Vec3 place);

} // namespace stillpoint
