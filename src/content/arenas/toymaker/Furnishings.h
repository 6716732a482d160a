#pragma once

#include "content/arenas/kit/Toys.h"

// What stands about in more than one of the toymaker's rooms.
namespace stillpoint::arenas {

/// A heavy bench along x with a vice at one end. Its top, at `size.y`, is left clear.
void Workbench(Arena& arena, Vec2 spot, float yaw, Vec3 size, Color frame);

/// A toy large enough to hide behind. `solid` is the size of its collider, as a share of `size`.
void GiantToy(Arena& arena, Toy toy, Vec2 spot, float yaw, float size, Color color, Vec3 solid);
void GiantBear(Arena& arena, Vec2 spot, float yaw, float size, Color fur);
void GiantHorse(Arena& arena, Vec2 spot, float yaw, float size, Color coat);
/// Two picture blocks with a third on top: cover higher than the eye.
void BlockPile(Arena& arena, Vec2 spot, float yaw);

/// Hangs by a wire from `ceiling` and turns slowly.
void HangingToy(Arena& arena, Toy toy, Vec3 base, float size, float ceiling, Color color);

void Rug(Arena& arena, Area area, Color field, Color border);

/// Meshing cogs on a wall that faces +z. From the first, at `center`, each further one lies at (angle, radius).
void CogTrain(Arena& arena, Vec3 center, float radius, const std::vector<Vec2>& further);

} // namespace stillpoint::arenas
