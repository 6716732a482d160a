#pragma once

#include "content/arenas/kit/Arena.h"

// Paving out of doors, and what lies on it.
namespace stillpoint::arenas {

/// Solid ground paved in rings about `center`. `colorAt` is given a stone's distance from there and its bearing.
void RingedFloor(Arena& arena, Area area, Vec2 center, const std::function<Color(float radius, float yaw)>& colorAt);
/// Solid ground under an outline, cobbled within it.
void Cobbles(Arena& arena, const std::vector<Vec2>& outline, Color color, Vec2 stone = {0.44f, 0.31f});
/// Leaves, petals or confetti, thinning out toward `radius`; a triangle each.
void Litter(Arena& arena, Vec2 spot, float radius, int count, const std::vector<Color>& colors);
/// Closes the arena along a clockwise outline, and lays a kerbed pavement inside it.
void PavedBounds(Arena& arena, const std::vector<Vec2>& outline, Color color = kTownStone);
void TramRails(Arena& arena, const std::vector<Vec2>& path);
/// The points of a bend that leaves `from` toward `corner` and arrives at `to` from it.
std::vector<Vec2> RailBend(Vec2 from, Vec2 corner, Vec2 to);

} // namespace stillpoint::arenas
