#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace stillpoint {

/// One object of a layout. The numbers stay text until the object is placed; ParseFloat reads them.
struct ObjectEntry {
    /// "Role" (the player's start), "EnemyKnife", "EnemyGun", "Girl", "Boom1", "Boom2" or a weapon's item key.
    std::string_view Kind;
    /// Position in the level scene's world units.
    std::string_view X, Y, Z;
    /// Local rotation in degrees.
    std::string_view RotationX, RotationY, RotationZ;

    bool operator==(const ObjectEntry&) const = default;
};

/// What stands where when a level starts, in the order of creation. The first entry is the only "Role".
/// A view: the tables' entries last as long as the program.
using Layout = std::span<const ObjectEntry>;

/// One playable level.
struct LevelRow {
    /// Name of the scene that holds the level's static geometry.
    std::string_view Scene;
    /// The mode's keyword and its parameters, joined by ':', as in "Countdown:90".
    std::string_view SceneMode;
    /// The alternative layouts, at least one.
    std::vector<Layout> Group;
};

using LevelTable = std::vector<LevelRow>;

} // namespace stillpoint
