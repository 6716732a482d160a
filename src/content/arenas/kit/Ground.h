#pragma once

#include <optional>

#include "content/arenas/kit/Arena.h"

// What is walked on.
namespace stillpoint::arenas {

/// A pattern of planks, tiles or stones, by which speed and distance can be felt. Each piece costs two triangles.
struct Paving {
    /// The (x, z) size of a piece.
    Vec2 Piece{1, 1};
    Color Main;
    /// Every second piece has this colour, as on a chessboard; without one, Main.
    std::optional<Color> Other;
    /// How much of a piece's length each row is shifted against the last: 0.5 for bricks.
    float Shift = 0;
    /// How much the pieces' brightness differs.
    float Spread = 0.06f;
    /// The width of the darker joints.
    float Joint = 0.03f;
    /// If set, only the pieces whose middles it accepts are laid.
    std::function<bool(Vec2)> Covers;
};

/// Neighbouring pieces overlap in their joint, so each is sunk by a hair's breadth that differs from theirs.
float PieceDepth(int row, int index);

/// Only the look of a level surface.
void Pave(Arena& arena, Area area, float height, const Paving& paving);

/// Paved, solid ground.
void Floor(Arena& arena, Area area, const Paving& paving, float height = 0);

/// The same within an outline whose sides all run along x or z.
void FloorWithin(Arena& arena, const std::vector<Vec2>& outline, const Paving& paving);

/// A solid block from the floor up, with a paved top and a lip round its edge.
void Platform(Arena& arena, Area area, float height, const Paving& top, Color sides);

/// Steps from the middle of their foot to the middle of their head. They are walked as a smooth ramp, which has to be
/// at least 1.2 times as long as high and 1.6 wide.
void Stairs(Arena& arena, Vec2 foot, Vec2 head, float width, float height, Color color);

/// Like Stairs, but of boards with cleats.
void Ramp(Arena& arena, Vec2 foot, Vec2 head, float width, float height, Color color);

} // namespace stillpoint::arenas
