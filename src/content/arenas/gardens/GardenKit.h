#pragma once

#include "content/arenas/kit/Town.h"

// What the walled gardens are planted and furnished with. Things face +z at yaw 0 and are solid, unless they say
// otherwise. The greens are dull and bluish, so that a green automaton still stands out.
namespace stillpoint::arenas {

constexpr Color kGardenYew = Rgb(0x587a58);
constexpr Color kGardenLeaf = Rgb(0x6f9062);
constexpr Color kGardenGrass = Rgb(0x7c9c5c);
constexpr Color kGardenStone = Rgb(0xd0c0a4);
constexpr Color kGardenTerracotta = Rgb(0xb9785c);
constexpr Color kGardenRose = Rgb(0xe6a5ae);
constexpr Color kGardenLilac = Rgb(0xab9bd6);
constexpr Color kGardenPrimrose = Rgb(0xecd68c);

/// The light of all the gardens, before each changes it: pale paving lightens the shade, and wants less sun.
void GardenAir(Arena& arena);

// Plants

/// Only the look of a five-petalled flower that faces along `facing`.
void Blossom(MeshBuilder& model, Vec3 center, Vec3 facing, float radius, Color petals);
/// Only the look of a mound of leaves, dotted with flowers.
void FloweringShrub(Arena& arena, Vec3 center, Vec3 radii, Color petals, int flowers);
/// Mown stripes with daisies in them, laid on the floor inside a flush kerb.
void Lawn(Arena& arena, Area area);
void Hedge(Arena& arena, const std::vector<Vec2>& path, float height, float thickness = 0.7f);
/// Knee high: it is walked round, but seen and shot over.
void FlowerBed(Arena& arena, Area area, Color petals, Color spikes = kGardenLilac);
/// A clipped cone, or balls on a stem, in a pot; wide enough to hide behind.
void PottedCone(Arena& arena, Vec2 spot);
void PottedBalls(Arena& arena, Vec2 spot);
void OrangeTree(Arena& arena, Vec2 spot);
/// A tree in flower, with its petals on the ground about it.
void CherryTree(Arena& arena, Vec2 spot, float size = 1.1f);
/// Broad trees and cypresses a few steps to the left of a path: behind the wall, along a clockwise outline. Not solid.
void TreeBelt(Arena& arena, const std::vector<Vec2>& path, Color leaves = kGardenLeaf);

// Stonework. What runs along a line faces to the right of it: inward, along a clockwise outline.

/// Piers and trellised arches with climbers on them, just outside the path.  It stops only shots.
void GardenWall(Arena& arena, const std::vector<Vec2>& path, Color color, Color petals, float height = 2.3f);
/// A shut gate that stands against such a wall.
void GardenGate(Arena& arena, Vec2 spot, float yaw);
/// A roofed walk behind a row of arches, open at both ends. Its back, kArcadeDepth behind the line, needs a wall.
void Arcade(Arena& arena, Vec2 from, Vec2 to, Color color, Color roof);
constexpr float kArcadeDepth = 2.4f;
constexpr float kArcadeHeight = 3;
/// A walk between posts, roofed with hanging flowers.
void Pergola(Arena& arena, Vec2 from, Vec2 to, float width, Color petals);
void GardenBalustrade(Arena& arena, Vec2 from, Vec2 to);
/// An urn of flowers on a pedestal.
void GardenUrn(Arena& arena, Vec2 spot, Color petals);
/// Round and level, for a pick-up.
void StoneTable(Arena& arena, Vec2 spot, float height, float radius = 0.6f);

// Water

constexpr float kPoolWater = 0.27f;
/// A round basin with water lilies, on which wind-up swans go round.
void SwanPool(Arena& arena, Vec2 spot, float radius);
/// Only the look of water that falls from `from` to `to`, in an arc that `rise` makes higher.
void WaterJet(MeshBuilder& model, Vec3 from, Vec3 to, float rise);

} // namespace stillpoint::arenas
