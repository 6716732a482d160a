/*
 * Lays ground, pavement and tram rails, and scatters scraps on them. The pavement and the rails
 * cut their path into a Leg per pair of corners, with the mitre for either end, and Leg::Strip
 * then draws flat bands at set distances to the right, so the bands of neighbouring legs meet at
 * the corners. The floors work by area instead: one hands a box and a test to Floor, the other
 * places its own stones ring by ring. Triangles built here go to arena.Backdrop, while bounds and
 * the collider of the ringed ground are set by calls of their own.
 */
#include "content/arenas/kit/Roads.h"

#include "content/arenas/kit/Ground.h"
#include "content/arenas/kit/Town.h"

namespace stillpoint::arenas {
namespace {

// With y as north, the way from (0, 0) to (0, 5) is (0, 1) and its right is (1, 0), due east. The
// two points must differ for the result to have length 1.
Vec2 RightOf(Vec2 from, Vec2 to) {
    const Vec2 way = Normalized(to - from);
    return {way.y, -way.x};
}

/// The step from a corner that lies 1 to the right of both of its legs.
Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after) {
    // Dividing by 1 + dot makes the step reach exactly 1 along either normal, so a band keeps its
    // width round the corner. For normals (1, 0) and (0, -1) the dot is 0 and the step is (1, -1),
    // about 1.41 long. A path that doubles straight back has a dot of -1 and no finite mitre.
    const Vec2 first = RightOf(before, corner), second = RightOf(corner, after);
    return (first + second) / (1 + glm::dot(first, second));
}

/// One leg of a path, with the mitres at its ends.
struct Leg {
    Vec2 From, To, FromMitre, ToMitre;

    Vec3 At(float along, float right, float height) const {
        // The ends are shifted along their mitres before the blend, so at 0 and 1 two neighbouring
        // legs give the same point for the same `right`.
        return Raised(Lerp(From + FromMitre * right, To + ToMitre * right, along), height);
    }

    /// A level strip over a share of the length, between two distances to the right.
    void Strip(MeshBuilder& model, Vec2 along, Vec2 right, float height, Paint paint) const {
        // right.x must be the smaller distance: the corners then run clockwise from above, which
        // is the side that shows.
        model.Quad(At(along.x, right.x, height), At(along.y, right.x, height), At(along.y, right.y, height),
                   At(along.x, right.y, height), paint);
    }
};

bool Encloses(const std::vector<Vec2>& outline, Vec2 spot) {
    bool isInside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Counts the edges crossed on the way toward +x; an odd number means inside, for either
        // winding. A corner level with the spot counts as not above it, so the two edges that
        // share it are not both miscounted, and a level edge is skipped before its zero height
        // could be a divisor.
        if ((a.y > spot.y) != (b.y > spot.y) && spot.x < Lerp(a.x, b.x, (spot.y - a.y) / (b.y - a.y)))
            isInside = !isInside;
    }
    return isInside;
}

} // namespace

void Cobbles(Arena& arena, const std::vector<Vec2>& outline, Color color, Vec2 stone) {
    // The outline needs at least one corner, since front() starts the box that the loop widens.
    Area area{outline.front(), outline.front()};
    for (const Vec2& corner : outline) area = {glm::min(area.Min, corner), glm::max(area.Max, corner)};
    Floor(arena, area,
          {.Piece = stone, .Main = color, .Shift = 0.5f, .Spread = 0.085f, .Joint = 0.025f, .Covers = [&](Vec2 spot) {
               return Encloses(outline, spot);
           }});
}

void Litter(Arena& arena, Vec2 spot, float radius, int count, const std::vector<Color>& colors) {
    for (int i = 0; i < count; ++i) {
        // The distance is drawn evenly although wider circles have more room, and that is what
        // thins the scraps outward. A scrap can poke about 0.2 past `radius`, because only its
        // first corner is measured.
        const Quat turn = AngleAxis(arena.Chance.Float(0, 360), kUp);
        // Tilted a little, so that no two lie in one plane.
        const Vec3 place = Raised(spot, 0.012f) + turn * kForward * arena.Chance.Float(0.3f, radius);
        arena.Backdrop.Triangle(place, place + turn * Vec3(0.06f, 0.035f, 0.2f), place + turn * Vec3(0.16f, 0, 0.04f),
                                arena.Pick(colors));
    }
}

// The outline has to run clockwise, since the pavement lies to the right of each leg; the other
// way round it would lie outside the bounds.
void PavedBounds(Arena& arena, const std::vector<Vec2>& outline, Color color) {
    // Too low to need a collider.
    constexpr float kHeight = 0.05f, kWidth = 1.15f, kKerb = 0.16f;
    arena.Bounds(outline);
    const auto corner = [&](std::size_t i) { return outline[i % outline.size()]; };
    // Starts at 1 so that i - 1 stays valid for an unsigned index; the modulo in `corner` brings
    // the last legs back to the start.
    for (std::size_t i = 1; i <= outline.size(); ++i) {
        const Leg leg{corner(i), corner(i + 1), Mitre(corner(i - 1), corner(i), corner(i + 1)),
                      Mitre(corner(i), corner(i + 1), corner(i + 2))};
        // Slabs are at most 1 long on the outline: a leg of 7.3 gets 8 slabs of about 0.91.
        const float slabs = std::ceil(Distance(leg.From, leg.To));
        for (float slab = 0; slab < slabs; ++slab) {
            const Vec2 along = Vec2(slab, slab + 1) / slabs;
            leg.Strip(arena.Backdrop, along, {0, kWidth - kKerb}, kHeight, arena.Vary(color));
        }
        leg.Strip(arena.Backdrop, {0, 1}, {kWidth - kKerb, kWidth}, kHeight, color.Shaded(1.14f));
        // The upright face of the kerb, from its top edge down to the ground, turned toward the
        // inside of the arena.
        arena.Backdrop.Quad(leg.At(0, kWidth, kHeight), leg.At(1, kWidth, kHeight), leg.At(1, kWidth, 0),
                            leg.At(0, kWidth, 0), color.Shaded(0.75f));
    }
}

void TramRails(Arena& arena, const std::vector<Vec2>& path) {
    constexpr float kHalfGauge = 0.62f, kHeight = 0.02f;
    const auto mitre = [&](std::size_t i) {
        // At either end of the path the missing neighbour is the end point itself. One of the two
        // normals then comes from a zero vector, so a square end depends on Normalized giving zero
        // for it.
        return Mitre(path[i == 0 ? 0 : i - 1], path[i], path[std::min(i + 1, path.size() - 1)]);
    };
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Leg leg{path[i], path[i + 1], mitre(i), mitre(i + 1)};
        for (const float rail : {-kHalfGauge, kHalfGauge}) {
            leg.Strip(arena.Backdrop, {0, 1}, {rail - 0.08f, rail - 0.03f}, kHeight, kTownIron);
            // The bright band lies between two dark ones at the same height. They share edges but
            // do not overlap, which would make them flicker.
            leg.Strip(arena.Backdrop, {0, 1}, {rail - 0.03f, rail + 0.04f}, kHeight, Shiny(Rgb(0xb9bcbc), 0.5f));
            leg.Strip(arena.Backdrop, {0, 1}, {rail + 0.04f, rail + 0.08f}, kHeight, kTownIron);
        }
    }
}

std::vector<Vec2> RailBend(Vec2 from, Vec2 corner, Vec2 to) {
    constexpr float kSteps = 10;
    std::vector<Vec2> points;
    for (float step = 0; step <= kSteps; ++step) {
        const float t = step / kSteps;
        // A quadratic curve by repeated blending, in 11 points with both ends included. From (0,
        // 0) by (0, 4) to (4, 4) the halfway point is (1, 3), so the corner itself is not touched.
        points.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
    }
    return points;
}

void RingedFloor(Arena& arena, Area area, Vec2 center, const std::function<Color(float, float)>& colorAt) {
    constexpr float kRing = 1, kStone = 1.25f, kJoint = 0.014f;
    // Every ring has a whole number of stones to each hour of a dial, so that patterns come out even.
    constexpr float kHours = 12;

    // The area's diagonal is the furthest that a corner can be from a center inside it, so the
    // rings reach everywhere.
    for (int ring = 0; ring * kRing < Length(area.Size()); ++ring) {
        const float inner = ring * kRing, middle = inner + kRing / 2;
        // At a middle radius of 4.5 the ring is about 28.3 round, which makes 22.6 stones and
        // rounds to 2 an hour, so 24. The innermost ring would round to none and gets 12.
        const float count = kHours * std::max(1.0f, std::round(2 * kPi * middle / kStone / kHours));
        // Each stone is a joint wider on either side than its share, so neighbours overlap by the
        // width of the rim passed to RimmedQuad.
        const float half = kPi / count + kJoint / middle;
        // A stone's straight outer side must reach the next ring all along.
        const float from = std::max(inner - kJoint, kJoint / 10), to = (inner + kRing + kJoint) / std::cos(half);
        for (int stone = 0; stone < count; ++stone) {
            const float angle = 2 * kPi * stone / count;
            const auto point = [&](float radius, float aside) {
                // Sine goes to x and cosine to y, so angles run clockwise from north, as the yaw
                // given to `colorAt` does.
                const Vec2 outward(std::sin(angle + aside), std::cos(angle + aside));
                return glm::clamp(center + outward * radius, area.Min, area.Max);
            };
            // Stones across the edge are cut to it.
            const Vec2 spot = center + Vec2(std::sin(angle), std::cos(angle)) * middle;
            // The clamp moves a middle that lies outside the area. If it moves by more than half a
            // ring the stone is dropped, otherwise its corners are flattened onto the edge.
            if (Distance(spot, point(middle, 0)) > kRing / 2) continue;
            const float top = -PieceDepth(stone, ring);
            arena.Backdrop.RimmedQuad({Raised(point(from, -half), top), Raised(point(to, -half), top),
                                       Raised(point(to, half), top), Raised(point(from, half), top)},
                                      2 * kJoint, arena.Vary(colorAt(middle, Degrees(angle)), 0.05f));
        }
    }
    // Bare ground shows where the stones end short of the edge.
    const std::vector<Vec2> edge = area.Outline(), paved = area.Grown(-kStone).Outline();
    for (std::size_t i = 0; i < edge.size(); ++i) {
        constexpr float kBelow = -0.015f;
        const std::size_t next = (i + 1) % edge.size();
        arena.Backdrop.Quad(Raised(edge[i], kBelow), Raised(edge[next], kBelow), Raised(paved[next], kBelow),
                            Raised(paved[i], kBelow), kTownStone.Shaded(0.66f));
    }
    Outskirts(arena, area, kBackGardens);
    // One flat box carries the whole area, whatever the depth of the single stones.
    arena.SolidBox(Raised(area.Center(), -2), Raised(area.Size(), 2));
}

} // namespace stillpoint::arenas
