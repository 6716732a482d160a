#pragma once

#include "content/arenas/kit/Arena.h"

// Carts and rolling stock. They run along z and are solid.
namespace stillpoint::arenas {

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

} // namespace stillpoint::arenas
