#pragma once

#include "content/arenas/kit/Ground.h"
#include "content/arenas/kit/Town.h"

// What the streets and the clock square are furnished with. Things face +z at yaw 0 and are solid.
namespace stillpoint::arenas {

constexpr Color kStreetTeal = Rgb(0x4f8580);
constexpr Color kStreetRed = Rgb(0xa85c4e);
constexpr Color kStreetBlue = Rgb(0x5a7699);
constexpr Color kStreetOchre = Rgb(0xc79c52);
constexpr Color kStreetGreen = Rgb(0x6f8a5a);
constexpr Color kStreetGlass = Rgb(0x52697d);

// The road

/// The light of all the streets, before each changes it: clear air, and shade in which a figure still reads.
void TownAir(Arena& arena);
/// The gardens behind the houses.
constexpr Color kBackGardens = Rgb(0x8f9a70);

/// Solid ground under an outline, cobbled within it.
void Cobbles(Arena& arena, const std::vector<Vec2>& outline, Color color, Vec2 stone = {0.44f, 0.31f});
/// Leaves, petals or confetti, thinning out toward `radius`; a triangle each.
void Litter(Arena& arena, Vec2 spot, float radius, int count, const std::vector<Color>& colors);
/// Closes the arena along a clockwise outline, and lays a kerbed pavement inside it.
void PavedBounds(Arena& arena, const std::vector<Vec2>& outline, Color color = kTownStone);
void TramRails(Arena& arena, const std::vector<Vec2>& path);
/// The points of a bend that leaves `from` toward `corner` and arrives at `to` from it.
std::vector<Vec2> RailBend(Vec2 from, Vec2 corner, Vec2 to);

// Vehicles, which run along z

/// Only the look of a spoked wheel about the x axis.
void SpokedWheel(MeshBuilder& model, Vec3 hub, float radius, Color color);
/// Only the look of a frame on four wheels, for a body of that size whose underside is 0.5 high.
void RailWheels(MeshBuilder& model, float width, float length);
/// Only the look of the upright key that winds a vehicle.
void WindingKeyLook(MeshBuilder& key);
/// A closed car, 1.9 wide and 5 long.
void TramCar(Arena& arena, Vec2 spot, float yaw, Color livery);
/// An open deck of (width, height, length) to stand on, with a loading ramp down from its +z end.
void RailWagon(Arena& arena, Vec2 spot, float yaw, Vec3 size, Color color);
/// The same on road wheels.
void Dray(Arena& arena, Vec2 spot, float yaw, Vec3 size, Color color);
/// An empty handcart whose bed lies at `height`, for a pick-up.
void Barrow(Arena& arena, Vec2 spot, float yaw, float height, Color color);
/// A cart loaded high enough to hide behind.
void HayCart(Arena& arena, Vec2 spot, float yaw);

// Furniture

/// 2.2 wide and 1 deep, with trays of produce under a striped roof.
void MarketStall(Arena& arena, Vec2 spot, float yaw, Color cloth);
void PosterColumn(Arena& arena, Vec2 spot);
void PostClock(Arena& arena, Vec2 spot, float yaw);
/// A stone trough of shrubs in flower, `length` along x and about as high as the eye.
void FlowerTrough(Arena& arena, Vec2 spot, float yaw, float length = 1.8f);
/// A round stone step with a level top.
void StonePlinth(Arena& arena, Vec2 spot, float radius, float height);
void TownFountain(Arena& arena, Vec2 spot, float radius);
/// A café table with two stools under a parasol.
void ParasolTable(Arena& arena, Vec2 spot, Color cloth);
/// Only the look of a round tent roof in two colours, with a scalloped hem.
void StripedCanopy(MeshBuilder& model, Vec3 base, float radius, float height, Color color, int stripes = 12);

// Buildings. Like houses they stand along the bounds, with the middle of their front at `spot`.

/// A brick hall with a row of arched doors and a clock in its gable.
void TramShed(Arena& arena, Vec2 spot, float yaw, float width, Color brick);
/// A shut gate between two turrets, 10 wide in all.
void TownGate(Arena& arena, Vec2 spot, float yaw);
/// Only the look of a pair of arched doors in a stone surround, on a wall at z = 0.
void ArchedDoors(Arena& arena, float x, Vec2 size, Color color);

} // namespace stillpoint::arenas
