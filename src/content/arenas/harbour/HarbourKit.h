#pragma once

#include "content/arenas/kit/Birds.h"
#include "content/arenas/kit/Goods.h"
#include "content/arenas/kit/Ground.h"
#include "content/arenas/kit/Outlines.h"
#include "content/arenas/kit/Town.h"

// What the harbour is built from. Things face +z at yaw 0 and are solid, unless they say otherwise.
namespace stillpoint::arenas {

constexpr float kSeaLevel = -0.7f;
constexpr Color kQuayStone = Rgb(0xb5ab9a);
constexpr Color kHarbourRope = Rgb(0xc8b088);
constexpr Color kHarbourTar = Rgb(0x4c4a50);
constexpr Paint kFishScales = Shiny(Rgb(0xa4bcc8), 0.5f);
constexpr Color kGullWhite = Rgb(0xf2eee6);

// The water and the shore. None of it is solid.

/// Waves out to the horizon, finest within `near`. They are left out under `land`.
void Sea(Arena& arena, Area near, const std::vector<Area>& land, Color water);
/// The quay's wall along a clockwise stretch of the bounds, with bollards and a rope that mark them.
void QuayEdge(Arena& arena, const std::vector<Vec2>& path);
/// The same in timber, on piles.
void PierEdge(Arena& arena, const std::vector<Vec2>& path);
/// A heap of boulders that stands in the surf, with its top about at floor level.
void SeaRocks(Arena& arena, Vec2 spot, float radius);
/// A far waterfront that faces to the right of the line, with a hill behind it.
void FarShore(Arena& arena, Vec2 from, Vec2 to, const TownStyle& style);
/// The land behind the quay, with plain houses on its `built` part.
void Hinterland(Arena& arena, Area land, Area built, const TownStyle& style);
/// 12 high at size 1, with a turning lens.
void Lighthouse(Arena& arena, Vec2 spot, float yaw, float size, Color stripes);

// Boats, which run along z and lie beyond the bounds

void RowingBoat(Arena& arena, Vec2 spot, float yaw, Color color);
/// 6.5 long and 2.3 wide, with a gaff sail.
void FishingSmack(Arena& arena, Vec2 spot, float yaw, Color color, Color sail);
/// 14 long and 5.4 wide. It runs on clockwork: its key and its wheels turn.
void PaddleSteamer(Arena& arena, Vec2 spot, float yaw, Color color);
/// 17 long and 4.6 wide, with three masts.
void TallShip(Arena& arena, Vec2 spot, float yaw, Color color);
void BellBuoy(Arena& arena, Vec2 spot, Color color);

// Buildings and cranes

/// A gabled store with loading doors and a hoist. Like a house it stands along the bounds, and is not solid.
void Warehouse(Arena& arena, Vec2 spot, float yaw, Vec2 plan, int storeys, Color wall, Color doors);
/// A roof on posts with its ridge along z.
void OpenShed(Arena& arena, Vec2 spot, float yaw, Vec2 plan, Color roof);
/// A braced girder between two points, `width` square.
void LatticeGirder(MeshBuilder& model, Vec3 from, Vec3 to, float width, Color color);
/// A crate slung from `pulley`, which twists on its cable. Not solid.
void SlungCrate(Arena& arena, Vec3 pulley, float drop);
/// On a base 2.2 across, with its jib toward +z.
void QuayCrane(Arena& arena, Vec2 spot, float yaw, Color color);

// Gear

/// Open boxes of fish, stacked as high as `layers` says along x.
void FishBoxes(Arena& arena, Vec2 spot, float yaw, const std::vector<int>& layers);
/// Only the look of a fish along x, 1 long.
void FishLook(MeshBuilder& model, const MeshPlace& place, Paint paint);
/// A pyramid of pots, 1.8 long and 1.2 high.
void LobsterPots(Arena& arena, Vec2 spot, float yaw);
/// A net hung up to dry. Shots pass through it.
void NetRack(Arena& arena, Vec2 from, Vec2 to);
/// Flat enough to walk over.
void RopeCoil(Arena& arena, Vec2 spot);
/// With a level head at `height`.
void Capstan(Arena& arena, Vec2 spot, float height);
void StandingAnchor(Arena& arena, Vec2 spot, float yaw);
/// Only the look of one, about the z axis.
void LifeRing(MeshBuilder& model, Vec3 center);

} // namespace stillpoint::arenas
