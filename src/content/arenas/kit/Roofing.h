#pragma once

#include <string_view>

#include "content/arenas/kit/Arena.h"

// Roofs as they are seen from inside. They keep the sun out except where they are glazed.
namespace stillpoint::arenas {

struct RoofStyle {
    Color Boards;
    Color Timber;
    /// The distance between trusses or beams.
    float Spacing = 3;
};

/// A convex face of a room's shell, seen only from the side on which its corners run clockwise.
void ShellFace(Arena& arena, std::vector<Vec3> corners, Paint paint);

/// Closes a room along a clockwise outline, for shots too.
void IndoorBounds(Arena& arena, const std::vector<Vec2>& outline);

/// A faint shaft of sunlight that falls to the floor from a bar across an opening.
void Sunbeam(Arena& arena, Vec3 from, Vec3 to, Vec3 toSun, float strength = 1);

/// Open trusses under a ridge along x, with its gables. `glazing` has a letter for each bay, from west to east: 's' or
/// 'n' for a skylight in the south or north slope, 'b' for both and '-' for none.
void TrussedRoof(Arena& arena, Area area, float eaves, float ridge, std::string_view glazing, const RoofStyle& style);

/// Level boards on beams along z.
void BeamedCeiling(Arena& arena, Area area, float height, const RoofStyle& style);

/// A shaded lamp on a cord from `ceiling` down to `height`, with its pool of light.
void PendantLamp(Arena& arena, Vec2 spot, float height, float ceiling, float strength = 0.5f);

} // namespace stillpoint::arenas
