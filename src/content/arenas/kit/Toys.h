#pragma once

#include "content/arenas/kit/Arena.h"

// The toymaker's stock. Each toy is modelled about 1 high and 1 long, standing on the origin with its best side toward
// +z, and is scaled to fit a shelf or to fill a hall.
namespace stillpoint::arenas {

/// Softer than anything that the player has to watch.
constexpr Color kToyRed = Rgb(0xbf6a5a);
constexpr Color kToyBlue = Rgb(0x5c8aa3);
constexpr Color kToyYellow = Rgb(0xd8b362);
constexpr Color kToyGreen = Rgb(0x7c9f72);
constexpr Color kToyPlum = Rgb(0x967aa0);
constexpr Color kToyCream = Rgb(0xf0e4cb);
constexpr Color kToyBlack = Rgb(0x3d3a44);
constexpr Color kToyPaints[] = {kToyRed, kToyBlue, kToyYellow, kToyGreen, kToyPlum};

using Toy = void (*)(MeshBuilder& model, Color color);

void ToySkittle(MeshBuilder& model, Color color);
void ToyDrum(MeshBuilder& model, Color color);
void ToyBoat(MeshBuilder& model, Color color);
void ToyCottage(MeshBuilder& model, Color color);
void ToyRings(MeshBuilder& model, Color color);
void ToyEngine(MeshBuilder& model, Color color);
void ToyDuck(MeshBuilder& model, Color color);
void ToyParcel(MeshBuilder& model, Color color);
constexpr Vec3 kParcelSize{0.8f, 0.64f, 0.6f};
void ToyPaintPot(MeshBuilder& model, Color color);
void ToyBlock(MeshBuilder& model, Color color);

// These have detail enough to be built large.
void ToyBear(MeshBuilder& model, Color color);
void ToyHorse(MeshBuilder& model, Color color);
void ToyPlane(MeshBuilder& model, Color color);
void ToyBalloon(MeshBuilder& model, Color color);

void PutToy(MeshBuilder& model, Toy toy, Vec3 base, float yaw, float size, Color color);

/// Fills a board of Shelves, or any other ledge, with a row of toys picked from `kinds`.
void ToyRow(Arena& arena, Vec3 board, Vec2 room, const std::vector<Toy>& kinds);
/// The small toys that there are rows of.
const std::vector<Toy>& ShelfToys();

} // namespace stillpoint::arenas
