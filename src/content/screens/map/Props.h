#pragma once

#include "content/arenas/kit/Town.h"
#include "content/arenas/toymaker/Room.h"
#include "content/screens/map/Site.h"

// What more than one of the map's districts is built from.
namespace stillpoint::screens {

constexpr Color kMapWater = Rgb(0x4c9fb0);
constexpr Color kMapGrass = Rgb(0x8db26a);
constexpr Color kMapCobbles = Rgb(0xb9a595);

/// Narrow houses, no two alike. `lit` is the share of their windows with a light on.
std::vector<Prop> Houses(int mostStoreys, float lit = 0.05f);
std::vector<Prop> Trees();
/// Of (x, z) size, with a kerb round it.
Prop Court(Vec2 size, Color color, Color other);
Prop Pond(Vec2 radii);

/// A street lamp with its pool of light at each place.
void PutLamps(Site& site, std::initializer_list<Vec2> places);
/// Along the lower border.
void DigCanal(Site& site);
void LayRailway(Site& site, const std::vector<Vec2>& path);
/// A room of `bays` by `depth` bays, open like a doll's house, about `center`.
void PutRoom(Site& site, Vec2 center, const std::vector<arenas::Bay>& bays, int depth, Color panelling);
/// A block of (x, z) size whose flat roof, at kRoofLevel, has its middle at `center`.
void PutTerrace(Site& site, Vec2 center, Vec2 size, Color wall);

} // namespace stillpoint::screens
