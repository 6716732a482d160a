#pragma once

#include <optional>

#include "content/arenas/kit/Arena.h"

// The walls of the toymaker's rooms.
namespace stillpoint::arenas {

struct RoomStyle {
    Color Plaster;
    Color Panelling;
    Color Timber;
    float Height = 4;
    /// Wallpaper: every second strip has this colour.
    std::optional<Color> Stripe;
};

/// What there is between two posts of a wall.
enum class Bay { Plain, Window, Door, Toys, Paints, Parcels, Tools, Drawing, Picture, Clocks, Drawers, Stove, Open };

/// A wall from this corner to the next, and its bays from left to right.
struct RoomSide {
    Vec2 Corner;
    std::vector<Bay> Bays;
};

/// The walls round a clockwise outline, which close the arena. Set the sun first: it falls through the windows.
void RoomWalls(Arena& arena, const RoomStyle& style, const std::vector<RoomSide>& sides);

/// Braced posts under a beam at `height`, with wall above it: where a lower wing opens off a hall, which is to the
/// right.
void OpenPartition(Arena& arena, const RoomStyle& style, Vec2 from, Vec2 to, int bays, float height);

/// The shade of a bright room, in which the sun paints patches.
void IndoorLight(Arena& arena, Vec3 toSun);

/// The roofs of the town, for a room that is `storeys` above the street and has no windows to the east.
void ViewOverTown(Arena& arena, Area room, int storeys);

/// Furnishes a bay of a wall that lies at z = 0 and faces +z.
void FurnishBay(Arena& arena, const RoomStyle& style, Bay bay, float width);

} // namespace stillpoint::arenas
