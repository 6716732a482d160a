#pragma once

#include "content/arenas/kit/Arena.h"

// What stands about in streets and squares. Things face +z at yaw 0 and are solid.
namespace stillpoint::arenas {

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

} // namespace stillpoint::arenas
