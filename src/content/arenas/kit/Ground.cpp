/*
 * Lays the surfaces that are walked on and gives them their colliders. Pave draws the pattern
 * alone; Floor and Platform put a box under it, and FloorWithin cuts an outline into rectangles
 * for Floor. Stairs and ramps share one wedge-shaped collider and differ only in what is drawn
 * over it. Paving goes to the backdrop, but platforms, steps and ramps are drawn in the arena's
 * model.
 */
#include "content/arenas/kit/Ground.h"

#include <set>

namespace stillpoint::arenas {
namespace {

/// Deep enough that a body placed a little under the surface is pushed out upward.
constexpr float kFloorThickness = 2;
// Pieces use depths of 0 to 3 steps and bare ground uses 4, so bare ground stays below every
// piece.
constexpr float kPieceStep = 0.0002f;
/// The ground where no piece is laid is as dark as the joints.
constexpr float kBareShade = 0.68f;
/// How far a platform's body ends under its paving; less would flicker from afar.
constexpr float kPavingDepth = 0.024f;

/// Runs `add` at the foot of a solid slope that rises toward +z, and gives it the slope's length.
void OnSlope(Arena& arena, Vec2 foot, Vec2 head, float width, float height, const std::function<void(float)>& add) {
    const Vec2 way = head - foot;
    const float length = Length(way);
    arena.At(foot, YawOf(way), [&] {
        std::vector<Vec3> corners;
        // Three corners on each side make a wedge: the foot, the floor below the head, and the
        // head itself.
        for (const float x : {-width / 2, width / 2})
            corners.insert(corners.end(), {{x, 0, 0}, {x, 0, length}, {x, height, length}});
        arena.SolidHull(corners);
        add(length);
    });
}

} // namespace

// Neighbours in a row differ in the parity of `index` and adjacent rows in that of `row`, so
// overlapping pieces never share a depth. The four results are 0, 0.0002, 0.0004 and 0.0006.
float PieceDepth(int row, int index) {
    return kPieceStep * static_cast<float>(index % 2 * 2 + row % 2);
}

void Pave(Arena& arena, Area area, float height, const Paving& paving) {
    // Rows run the long way of a piece.
    const int along = paving.Piece.x >= paving.Piece.y ? 0 : 1;
    const int across = 1 - along;
    // Rows are stretched or squeezed to fill the area exactly. Pieces 0.3 wide across 5 give 17
    // rows of 0.294; a narrow area still gets one.
    const int rows = std::max(1, static_cast<int>(std::lround(area.Size()[across] / paving.Piece[across])));
    const float rowWidth = area.Size()[across] / static_cast<float>(rows);
    const float length = paving.Piece[along];
    // A stretch of a row without pieces.
    std::optional<Area> bare;
    // Draws the collected stretch as one tile. It has to run before the next piece is laid and at
    // the end of each row, or stretches would merge across what lies between them. Without joints
    // nothing is drawn there.
    const auto endBare = [&] {
        if (bare && paving.Joint > 0)
            arena.Backdrop.Tile(Raised(bare->Center(), height - 4 * kPieceStep), bare->Size(),
                                paving.Main.Shaded(kBareShade));
        bare.reset();
    };

    for (int row = 0; row < rows; ++row) {
        Area piece;
        piece.Min[across] = area.Min[across] + rowWidth * static_cast<float>(row);
        piece.Max[across] = piece.Min[across] + rowWidth;
        // Starts up to one piece before the edge, and the first piece is then cut to the area.
        // With a shift of 0.5, odd rows start half a piece early.
        float start = area.Min[along] - length * glm::fract(paving.Shift * static_cast<float>(row));
        // Counting from `row` swaps the two colours from one row to the next, which makes the
        // chessboard.
        for (int index = row; start < area.Max[along]; ++index, start += length) {
            piece.Min[along] = std::max(start, area.Min[along]);
            piece.Max[along] = std::min(start + length, area.Max[along]);
            // Growing by half a joint makes neighbours overlap by a whole one, so their rims fall
            // together into a single joint. The clamp keeps the outer pieces inside the area.
            const Area grown = piece.Grown(paving.Joint / 2);
            const Area laid{glm::max(grown.Min, area.Min), glm::min(grown.Max, area.Max)};
            // Slivers no longer than a joint count as bare, as they would be all rim. `Covers`
            // sees the middle of the piece after it was cut to the area.
            if (piece.Size()[along] <= paving.Joint || (paving.Covers && !paving.Covers(piece.Center()))) {
                if (!bare) bare = laid;
                bare->Max = laid.Max;
                continue;
            }
            endBare();
            const Color color = index % 2 ? paving.Other.value_or(paving.Main) : paving.Main;
            const float top = paving.Joint > 0 ? height - PieceDepth(row, index) : height;
            const std::vector<Vec2> at = laid.Outline();
            arena.Backdrop.RimmedQuad({Raised(at[0], top), Raised(at[1], top), Raised(at[2], top), Raised(at[3], top)},
                                      paving.Joint, arena.Vary(color, paving.Spread));
        }
        endBare();
    }
}

void Floor(Arena& arena, Area area, const Paving& paving, float height) {
    Pave(arena, area, height, paving);
    arena.SolidBox(Raised(area.Center(), height - kFloorThickness), Raised(area.Size(), kFloorThickness));
}

void FloorWithin(Arena& arena, const std::vector<Vec2>& outline, const Paving& paving) {
    // Each distinct z of a corner is a cut. Between two neighbouring cuts the outline keeps its
    // width, so rectangles fill it.
    std::set<float> cuts;
    for (const Vec2& corner : outline) cuts.insert(corner.y);
    for (auto south = cuts.begin(), north = std::next(south); north != cuts.end(); south = north++) {
        // The sides that cross this strip lead in and out by turns.
        std::vector<float> sides;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
            // Counts a side that has just one end at or below the strip's south edge. That skips
            // sides along x and counts a side ending on a cut for one strip only. In an L with
            // corners (0, 0), (0, 4), (2, 4), (2, 2), (4, 2), (4, 0), the strip from 0 to 2 gets x
            // 0 and 4, and the next gets 0 and 2.
            if ((from.y <= *south) != (to.y <= *south)) sides.push_back(from.x);
        }
        std::ranges::sort(sides);
        for (std::size_t i = 0; i + 1 < sides.size(); i += 2)
            Floor(arena, {{sides[i], *south}, {sides[i + 1], *north}}, paving);
    }
}

void Platform(Arena& arena, Area area, float height, const Paving& top, Color sides) {
    constexpr float kLip = 0.1f, kOverhang = 0.05f;
    const float body = height - kPavingDepth;
    // Low platforms split the body evenly between block and lip, so the block keeps a positive
    // height.
    const float lip = std::min(kLip, body / 2);
    arena.Model.Box(Raised(area.Center(), (body - lip) / 2), Raised(area.Size(), body - lip), sides);
    arena.Model.Box(Raised(area.Center(), body - lip / 2), Raised(area.Grown(kOverhang).Size(), lip),
                    sides.Shaded(1.15f));
    Pave(arena, area, height, top);
    arena.SolidBox(Raised(area.Center()), Raised(area.Size(), height));
}

void Stairs(Arena& arena, Vec2 foot, Vec2 head, float width, float height, Color color) {
    constexpr float kRise = 0.16f;
    OnSlope(arena, foot, head, width, height, [&](float length) {
        const float count = std::max(2.0f, std::round(height / kRise));
        const float tread = length / count;
        // Steps are counted at their middles, so each top meets the sloped collider halfway along
        // its tread. A height of 1 gives six steps, the first 0.083 high and the last 0.917.
        for (float step = 0.5f; step < count; ++step) {
            const float top = height * step / count;
            arena.Model.Box({0, top / 2, step * tread}, {width, top, tread}, arena.Vary(color));
        }
    });
}

void Ramp(Arena& arena, Vec2 foot, Vec2 head, float width, float height, Color color) {
    constexpr float kCleatSpacing = 0.45f;
    OnSlope(arena, foot, head, width, height, [&](float length) {
        arena.Model.ExtrudeSide({}, {{0, 0}, {length, 0}, {length, height}}, width, color);
        // Cleats are centred on the slope, so half their thickness shows. The limit keeps them off
        // the edge at the head.
        for (float z = kCleatSpacing; z < length - 0.1f; z += kCleatSpacing) {
            arena.Model.Box({0, height * z / length, z}, {width - 0.2f, 0.05f, 0.06f}, color.Shaded(0.8f));
        }
    });
}

} // namespace stillpoint::arenas
