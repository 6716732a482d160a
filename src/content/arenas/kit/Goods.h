#pragma once

#include "content/arenas/kit/Arena.h"

// Freight and furniture. All of it stands on the current frame's floor and is solid, unless it says otherwise.
namespace stillpoint::arenas {

/// Only the look of a braced crate that stands on `base`.
void CrateLook(MeshBuilder& model, Vec3 base, Vec3 size, Color color);
/// Its lid is level at `size.y`, so that a pick-up can lie on it.
void Crate(Arena& arena, Vec2 spot, float yaw, Vec3 size = Vec3(0.8f), Color color = kPine);
/// A row of crates along x, `heights` high each, as one piece of cover: {2, 3, 1}.
void CrateStack(Arena& arena, Vec2 spot, float yaw, const std::vector<int>& heights, float edge = 0.8f,
                Color color = kPine);

/// A wooden cask, dull enough not to be taken for a barrel that blows up. Its radius is 0.42 of its height.
void CaskLook(MeshBuilder& model, Vec3 base, float height, Color color);
void Cask(Arena& arena, Vec2 spot, float height = 0.75f, Color color = kOak);

/// Only the look of a tied sack, 0.55 high.
void SackLook(MeshBuilder& model, Vec3 base, Color color = kSackcloth);
/// Sacks laid on a pallet of 1.3 by 0.9; 0.12 high and 0.22 more for each layer.
void SackPile(Arena& arena, Vec2 spot, float yaw, int layers = 3, Color color = kSackcloth);

/// On four legs, with its top at `size.y`.
void Table(Arena& arena, Vec2 spot, float yaw, Vec3 size, Color top = kPine, Color legs = kOak);
/// A panelled cupboard with its top at `size.y`.
void Counter(Arena& arena, Vec2 spot, float yaw, Vec3 size, Color top = kPine, Color body = kOak);

/// Shelves with a back, open toward +z. `stock` is run for each board with the middle of its upper face and the
/// (width, height) of the room there.
void Shelves(Arena& arena, Vec2 spot, float yaw, Vec3 size, int boards, Color color,
             const std::function<void(Vec3 board, Vec2 room)>& stock);

/// Only the look of a spoked cog about the z axis, whose teeth reach to `radius`; about 20 triangles a tooth.
void CogLook(MeshBuilder& model, float radius, int teeth, Paint paint = kOldBrass);
/// A cog that turns about z. All have teeth of one size, which pass at one speed: two that turn opposite ways mesh
/// when their middles are the sum of their radii less kCogOverlap apart. Not solid.
void TurningCog(Arena& arena, Vec3 center, float radius, bool clockwise, Paint paint = kOldBrass);
constexpr float kCogOverlap = 0.1f;

} // namespace stillpoint::arenas
