#pragma once

#include "content/arenas/kit/Goods.h"
#include "content/arenas/kit/Ground.h"
#include "content/arenas/kit/Town.h"

// What the depot is built of. Things face +z at yaw 0.
namespace stillpoint::arenas {

constexpr Color kDepotBrick = Rgb(0xae7560);
constexpr Color kDepotYellowBrick = Rgb(0xbba27c);
constexpr Color kDepotStone = Rgb(0x8c8480);
constexpr Color kDepotIron = Rgb(0x55726e);
constexpr Color kDepotSlate = Rgb(0x66728c);
inline const Paving kDepotDeck{.Piece = {0.35f, 2}, .Main = Rgb(0xb0946e), .Shift = 0.5f, .Joint = 0.02f};

// Night

/// A clear night, bright enough to fight in between the lamps.
void Moonlight(Arena& arena, Vec3 toMoon);
/// The town with its lights on, and factory chimneys among its roofs.
void NightSkyline(Arena& arena, Area yard);
/// A shaded lamp with its cone and its pool of light. Whatever holds it is the caller's.
void WorkLight(Arena& arena, Vec3 bulb, float radius = 6);
/// A WorkLight on a tall solid post, whose arm reaches toward +z.
void YardLamp(Arena& arena, Vec2 spot, float yaw);

// Buildings

/// Brick, under a row of gables with hoists; not solid. `spot` is the middle of its front and `size` its (width,
/// depth).
void DepotWarehouse(Arena& arena, Vec2 spot, float yaw, Vec2 size, int storeys, Color brick);
/// A round-headed iron window on a wall at z = 0.
void DepotWindow(Arena& arena, Vec3 base, Vec2 size, bool isLit);
/// A solid stone platform with wooden fenders round it.
void LoadingStage(Arena& arena, Area area, float height);
/// A lean-to roof with a toothed hem, on brackets, and with lights. `size` is (width, height, reach).
void StageCanopy(Arena& arena, Vec2 spot, float yaw, Vec3 size);

// The railway. Stock runs along z and is solid.

/// Laid flush with the ground.
void DepotTrack(Arena& arena, Vec2 from, Vec2 to);
/// 1.8 wide and 4.6 long, with a key that winds down and a lit head lamp.
void ShuntingEngine(Arena& arena, Vec2 spot, float yaw);
/// Both are 1.9 wide and 4.2 long.
void GoodsVan(Arena& arena, Vec2 spot, float yaw, Color color);
void TankWagon(Arena& arena, Vec2 spot, float yaw, Color color);

// Freight, which is solid

/// A reel on its side, whose upper flange makes a table.
void CableReel(Arena& arena, Vec2 spot, float height);
/// Empty pallets, 1.2 square, piled to `height`.
void PalletPile(Arena& arena, Vec2 spot, float yaw, float height);
/// Crates, a cask and sacks on 2.4 by 1.3: cover higher than the eye.
void FreightHeap(Arena& arena, Vec2 spot, float yaw, Color crates = kPine);

} // namespace stillpoint::arenas
