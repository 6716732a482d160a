#pragma once

#include "content/arenas/kit/Birds.h"
#include "content/arenas/kit/Goods.h"
#include "content/arenas/kit/Ground.h"
#include "content/arenas/kit/Outlines.h"
#include "content/arenas/kit/Town.h"

// What the rooftops are built from. Things face +z at yaw 0 and are solid, unless they say otherwise.
namespace stillpoint::arenas {

constexpr float kStoreysBelowRoof = 3;
constexpr float kStreetBelowRoof = -kStoreysBelowRoof * kStoreyHeight;
constexpr Color kRoofBrick = Rgb(0xa9735e);
constexpr Color kRoofCoping = Rgb(0xd2c5ad);
constexpr Color kRoofLead = Rgb(0x7c8892);
constexpr Color kRoofPigeon = Rgb(0xc4c8d4);
inline const Paving kDuckboards{.Piece = {1.6f, 0.25f}, .Main = Rgb(0xa88a68), .Shift = 0.37f, .Spread = 0.08f};

// Buildings

/// The roof within a clockwise outline, its bounds, and the walls from there down to the street.
void FlatRoof(Arena& arena, const std::vector<Vec2>& outline, const Paving& paving, Color wall);
/// Streets of lower houses round `block`, out to the skyline.
void TownBelow(Arena& arena, Area block, const TownStyle& style);
/// A house that fills a notch of the outline and rises `storeys` above the roof. `yaw` is a multiple of 90.
void TallNeighbour(Arena& arena, Area area, float yaw, int storeys, RoofShape shape, const TownStyle& style);
/// A low wall and a row of balusters, to stand just outside a clockwise stretch of the bounds.
void Parapet(Arena& arena, const std::vector<Vec2>& path, Color color);
void RoofBalustrade(Arena& arena, const std::vector<Vec2>& path, Color color);
/// A penthouse with windows, whose flat top is walked on.
void RoofTerrace(Arena& arena, Area area, float height, Color wall, Color woodwork);
/// Stairs with a stringer and a handrail on either side.
void RoofStairs(Arena& arena, Vec2 foot, Vec2 head, float height, Color brick);
/// The hut over a staircase, 2 by 2.
void StairHead(Arena& arena, Vec2 spot, float yaw, Color wall, Color door);

// Furniture

/// A brick block with a level stone top: a capped flue for a pick-up to lie on, or a piece of wall.
void BrickLedge(Arena& arena, Area area, float height, Color brick = kRoofBrick);
/// A stack 0.8 thick, and 0.5 long along x for each of its pots.
void ChimneyStack(Arena& arena, Vec2 spot, float yaw, int pots, float height, Color brick = kRoofBrick);
/// Puffs that rise from `mouth`. Not solid.
void ChimneySmoke(Arena& arena, Vec3 mouth, float size);
/// A glazed ridge along z, about as high as the eye.
void Skylight(Arena& arena, Vec2 spot, float yaw, Vec2 size);
/// A flue whose vaned cowl spins.
void SpinningCowl(Arena& arena, Vec2 spot, float height = 1.1f);
/// An arrow that swings round on a rod. Not solid.
void WindArrow(Arena& arena, Vec3 foot, float size = 1);
/// Only its posts are solid.
void WashingLine(Arena& arena, Vec2 from, Vec2 to);
/// A staved tank under a conical lid.
void WaterTank(Arena& arena, Vec2 spot, float radius, float height, Color staves);

} // namespace stillpoint::arenas
