/*
 * Surrounds a town area with distant scenery and ground. Skyline walks four ovals around the area
 * through RoundRing, which opens a frame at each stop and lets a callback draw one tree, house,
 * tower or hill there. These are drawn to Backdrop and register no solids. Outskirts lays the
 * ground beneath them, from the edge of a hole outwards.
 */
#include "content/arenas/kit/Ground.h"
#include "content/arenas/kit/Outlines.h"
#include "content/arenas/kit/Town.h"

namespace stillpoint::arenas {
namespace {

/// Runs `add` about every `spacing` along the ring, `beyond` outside it, in frames that face its middle.
void RoundRing(Arena& arena, const SkylineRing& ring, float beyond, float spacing, const std::function<void()>& add) {
    // The smallest oval of the area's shape that clears its corners.
    const Vec2 radii = ring.Around.Size() * 0.71f + beyond;
    // Starts at From and stops before To, so an empty range draws nothing. The last stop may be
    // nearer to To than one spacing. `spacing` must be positive, or the angle would not advance.
    for (float yaw = ring.From; yaw < ring.To;) {
        // Dividing by the radii gives the direction square to the oval's edge, which on a long
        // oval differs from the line to its centre. Fronts therefore follow the curve.
        const Vec2 way{std::sin(Radians(yaw)), std::cos(Radians(yaw))}, outward = way / radii;
        arena.At(Raised(ring.Around.Center() + way * radii, ring.Ground), YawOf(-outward), add);
        // The length is how far a point on the oval moves per radian at this yaw, so dividing by
        // it turns a distance into an angle. On a circle of radius 100, a spacing of 6.5 is 0.065
        // radians, or 3.7 degrees.
        yaw += Degrees(spacing / Length(Vec2(way.y, way.x) * radii));
    }
}

void FarTower(Arena& arena, const TownStyle& style, float usualHeight) {
    MeshBuilder& model = arena.Backdrop;
    const float height = usualHeight + arena.Chance.Float(6, 12);
    model.Box(kUp * (height / 2), {4, height, 4}, arena.Pick(style.Walls));
    model.Box(kUp * height, {4.7f, 0.5f, 4.7f}, kTownCream);
    // The tower is 4 deep, so its front is at z = 2 and the openings lie just before it. The back
    // and sides stay blank because the frame faces inwards.
    for (const float x : {-0.8f, 0.8f}) WallArch(model, {x, height - 3.4f, 2.06f}, {1, 2.4f}, Rgb(0x5d7183));
    if (arena.Chance.Value() < 0.5f)
        model.TaperedBox(kUp * height, {4.2f, 4.2f}, {0, 0}, 7, arena.Pick(style.Roofs));
    else
        model.Lathe(kUp * height, {{1.7f, 0}, {2.3f, 1.5f}, {1.7f, 3}, {0.35f, 4.2f}, {0, 7}}, kVerdigris, 8);
}

void FarTree(Arena& arena) {
    const Vec3 foot{arena.Chance.Float(-2, 2), 0, arena.Chance.Float(-1, 1.5f)};
    arena.Backdrop.At({.Position = foot, .Scale = Vec3(arena.Chance.Float(0.8f, 1.25f))}, [&] {
        // The profile starts 0.6 below the ground, so the crown has no visible lower tip.
        arena.Backdrop.Lathe({}, {{0, -0.6f}, {1.7f, 1.4f}, {1.3f, 3.4f}, {0, 4.6f}}, arena.Vary(Rgb(0x668858), 0.15f),
                             5);
    });
}

void FarHill(Arena& arena) {
    const float radius = arena.Chance.Float(32, 46), height = arena.Chance.Float(12, 24);
    arena.Backdrop.Lathe({},
                         {{radius, 0}, {radius * 0.6f, height * 0.65f}, {radius * 0.25f, height * 0.95f}, {0, height}},
                         arena.Vary(Rgb(0x7f9878)), 7);
}

} // namespace

void FarHouse(Arena& arena, const TownStyle& style, float usualHeight) {
    MeshBuilder& model = arena.Backdrop;
    const float width = arena.Chance.Float(6, 7.5f), height = usualHeight * arena.Chance.Float(0.75f, 1.25f);
    // Sets the front back by up to 3, which breaks up the line of the ring. The body, 6 deep, is
    // centred 3 behind the front.
    const float front = -arena.Chance.Float(0, 3);
    model.Box({0, height / 2, front - 3}, {width, height, 6}, arena.Vary(arena.Pick(style.Walls)));
    // The ridge runs either along the front or from front to back. The width is at least 6, so
    // `ridge.x` is positive just in the first case, and that is what the chimney tests.
    const Vec2 ridge = arena.Chance.Value() < 0.5f ? Vec2(width - 1.5f, 0) : Vec2(0, 5);
    model.TaperedBox({0, height, front - 3}, {width + 0.6f, 6.6f}, ridge, 2.8f, arena.Pick(style.Roofs));
    if (ridge.x > 0) model.Box({width / 4, height + 2, front - 3}, {0.7f, 3, 0.7f}, Rgb(0xa06c58));
    // Rows go down from the eaves and stop 8 below them or 1 above the ground, whichever comes
    // first. For a height of 12 they start at 10.8 and stay above 4; the wall below is plain.
    for (float y = height - 1.2f; y > std::max(1.0f, height - 8); y -= kStoreyHeight) {
        ForBays(width - 0.8f, 1.9f, [&](float x, float) {
            const bool isLit = arena.Chance.Value() < style.Lit;
            WallPanel(model, {x, y, front + 0.06f}, {0.7f, 1.05f}, isLit ? Glowing(kTownLamplight) : Rgb(0x5d7183));
        });
    }
}

void Skyline(Arena& arena, const SkylineRing& ring, const TownStyle& style) {
    // Houses stand 4 beyond the oval, behind the trees at 0, with towers at 15 and hills at 70
    // behind them. Houses are 6 to 7.5 wide at a spacing of 6.5, so neighbours nearly meet or
    // overlap.
    RoundRing(arena, ring, 4, 6.5f, [&] { FarHouse(arena, style, ring.Height); });
    RoundRing(arena, ring, 0, 11, [&] { FarTree(arena); });
    RoundRing(arena, ring, 15, 37, [&] { FarTower(arena, style, ring.Height); });
    RoundRing(arena, ring, 70, 55, [&] { FarHill(arena); });
}

void Outskirts(Arena& arena, Area hole, Color color, float height) {
    constexpr float kPlots = 16, kReach = 250;
    for (const Area& strip : Between(hole.Grown(kPlots), hole))
        Pave(arena, strip, height,
             {.Piece = {9, 7}, .Main = color, .Other = Mix(color, kOak, 0.2f), .Spread = 0.09f, .Joint = 0});
    // The plain ground starts at the same growth of 16 where the paved strips end, so the two meet
    // without a gap. Both outlines must list their corners in the same order, since they are
    // paired by index.
    const std::vector<Vec2> inner = hole.Grown(kPlots).Outline(), outer = hole.Grown(kReach).Outline();
    for (std::size_t i = 0; i < inner.size(); ++i) {
        // Wraps round so that the last corner joins the first and closes the frame.
        const std::size_t next = (i + 1) % inner.size();
        arena.Backdrop.Quad(Raised(outer[i], height), Raised(outer[next], height), Raised(inner[next], height),
                            Raised(inner[i], height), color);
    }
}

} // namespace stillpoint::arenas
