#pragma once

#include <optional>

#include "content/arenas/kit/Arena.h"

// The town's houses and street furniture. Whatever stands on a spot faces +z at yaw 0.
namespace stillpoint::arenas {

constexpr float kStoreyHeight = 2.2f;

/// A single upright face toward +z: 2 triangles. Keep such layers 0.02 apart.
void WallPanel(MeshBuilder& model, Vec3 center, Vec2 size, Paint paint);
/// The same, but round.
void WallDisc(MeshBuilder& model, Vec3 center, float radius, Paint paint, int sides = 12);
/// The same, but standing on `base` and with a round head.
void WallArch(MeshBuilder& model, Vec3 base, Vec2 size, Paint paint);

/// Runs `add` for each of the equal bays, about `spacing` wide, of a length centred on x = 0.
void ForBays(float length, float spacing, const std::function<void(float x, float width)>& add);
/// The same for the posts between those bays and at both ends.
void ForPosts(float length, float spacing, const std::function<void(float x)>& add);

// Houses. They stop only shots, and so stand along the bounds. About 350 triangles each.

/// What the houses of a neighbourhood are chosen from.
struct TownStyle {
    std::vector<Color> Walls{Rgb(0xdcc39a), Rgb(0xcf9f86), Rgb(0xa9b8a0), Rgb(0xe0d2b8), Rgb(0x9fb0bd), Rgb(0xd3ac72)};
    std::vector<Color> Roofs{Rgb(0xa8604a), Rgb(0x93574a), Rgb(0x62707f), Rgb(0xb5765a)};
    /// Shutters, doors and awnings.
    std::vector<Color> Woodwork{Rgb(0x4f7d78), Rgb(0x9a5548), Rgb(0x566f92), Rgb(0x75855a)};
    int FewestStoreys = 2;
    int MostStoreys = 3;
    /// The shares, from 0 to 1, of houses with a shop, houses with timber frames, and windows with a light on.
    float Shops = 0.4f;
    float Timbered = 0.3f;
    float Lit = 0.08f;
};

enum class RoofShape { Eaves, Gable, SteppedGable, Mansard };

struct HouseLook {
    float Width = 4;
    float Depth = 4.5f;
    int Storeys = 2;
    RoofShape Shape = RoofShape::Eaves;
    Color Wall, Roof, Woodwork;
    bool HasShop = false;
    bool IsTimbered = false;
    float Lit = 0;
    /// Windows in the side walls too, for a house on a corner or on its own.
    bool ShowsSides = false;
};

HouseLook AnyHouse(Arena& arena, const TownStyle& style, float width);
/// `spot` is the middle of its front.
void House(Arena& arena, Vec2 spot, float yaw, const HouseLook& look);
/// Houses shoulder to shoulder along a path, facing to its right: inward, along a clockwise outline. Where the path
/// turns left by a right angle there is a corner house.
void HouseRow(Arena& arena, const std::vector<Vec2>& path, const TownStyle& style = {});

/// Bricks picked out here and there on a wall at z = 0, which suggest all the others.
void BrickPatches(Arena& arena, Vec2 wall, Color brick);
/// A window and a door on a wall that lies at z = 0 and faces +z.
void HouseWindow(Arena& arena, Vec3 center, std::optional<Color> shutters = {}, bool isLit = false);
void HouseDoor(Arena& arena, float x, Color color);
/// Only the look of a pair of arched doors in a stone surround, on a wall at z = 0.
void ArchedDoors(Arena& arena, float x, Vec2 size, Color color);
/// Striped cloth that slopes toward +z from the middle of its upper edge; `size` is (width, drop, reach).
void StripedAwning(Arena& arena, Vec3 top, Vec3 size, Color color);

// Landmarks. Like houses they stand along the bounds, with the middle of their front at `spot`.

/// A brick hall with a row of arched doors and a clock in its gable.
void TramShed(Arena& arena, Vec2 spot, float yaw, float width, Color brick);
/// A shut gate between two turrets, 10 wide in all.
void TownGate(Arena& arena, Vec2 spot, float yaw);

// The distance

struct SkylineRing {
    /// The houses stand on an oval round this.
    Area Around;
    float Ground = 0;
    /// Of an average house's eaves above the ground.
    float Height = 9;
    /// The part of the ring that is built, as yaws: 0 is north and 90 east.
    float From = 0, To = 360;
};

/// One plain house, about 7 wide, behind the origin.
void FarHouse(Arena& arena, const TownStyle& style, float usualHeight);
/// Plain far trees, houses, spires and domes, with hills behind them. About 3000 triangles for a whole ring.
void Skyline(Arena& arena, const SkylineRing& ring, const TownStyle& style = {});
/// A patchwork of plots round `hole`, and plain ground from there to the horizon.
void Outskirts(Arena& arena, Area hole, Color color, float height = -0.02f);

// Furniture, with colliders

/// A dial toward +z whose hands turn on scaled time. No collider.
void ClockFace(Arena& arena, Vec3 center, float radius);
/// A lit one throws a pool of light.
void StreetLamp(Arena& arena, Vec2 spot, bool isLit = false);
/// A street lamp at dusk, whose pool of light is still faint.
void DimLamp(Arena& arena, Vec2 spot);
/// Coursed stone with a coping, and piers every few steps.
void StoneWall(Arena& arena, Vec2 from, Vec2 to, float height, Color color = kTownStone);
/// Iron bars; 8 triangles each, three to a unit. No collider, since bullets pass: put it along the bounds.
void IronRailing(Arena& arena, Vec2 from, Vec2 to, float height = 0.9f, Color color = kTownIron);
/// Only the look of a row of stone balusters along x, from a kerb up to a rail at `height`.
void Balusters(MeshBuilder& model, float length, float height, Color color);
void PicketFence(Arena& arena, Vec2 from, Vec2 to, float height = 0.8f, Color color = kOak);
/// About 4 high at size 1. Only its trunk is solid.
void TownTree(Arena& arena, Vec2 spot, float size = 1, Color leaves = Rgb(0x7d9a5a));
void ParkBench(Arena& arena, Vec2 spot, float yaw);
/// A sagging string of pennants. No collider.
void Bunting(Arena& arena, Vec3 from, Vec3 to);

} // namespace stillpoint::arenas
