/*
 * Lays out a rooftop waterworks: a roof with a walkable pump house at one end and tanks on legs
 * that can be run under. WaterTowers does it from the ground up: sky, roof and town, then edges
 * and paving, then the large structures, the pipes between them and the small cover. The helpers
 * take roof coordinates, and positions are plain numbers that depend on each other: the parapets
 * stop where the pump house begins, and each pipe ends at a tank, tower or wall. Moving one thing
 * means moving its partners.
 */
#include "content/arenas/rooftops/RoofKit.h"
#include "content/arenas/rooftops/Rooftops.h"

namespace stillpoint::arenas {
namespace {

constexpr Color kYellowBrick = Rgb(0xc2a67c);
constexpr Color kPlaster = Rgb(0xb4c2b8);
constexpr Color kDoors = Rgb(0x566f92);
constexpr Color kTrestle = Rgb(0x4f6a70);
constexpr Paint kPipe = Shiny(Rgb(0xb07e5c), 0.4f);
// Shared by the pump house, both its stairs and everything on top, so the flights end level with
// the terrace.
constexpr float kTerrace = 2.84f;

/// Four braced legs, `foot` from the middle at the floor and `head` at the top. The braces start over everyone's head.
void Trestle(Arena& arena, float foot, float head, float height) {
    constexpr float kHeadroom = 1.7f;
    MeshBuilder& model = arena.Model;
    // A point on a leg at height y, drawn inward from `foot` to `head`. x and z have the same
    // size, so the legs lean along the diagonals; side -1 gives the neighbouring leg on the same
    // face.
    const auto leg = [&](float side, float y) {
        const float out = Lerp(foot, head, y / height);
        return Vec3(side * out, y, out);
    };
    // Splits the part above headroom into whole tiers of about 1.6. For a height of 4.8, 3.1 / 1.6
    // rounds to 2 tiers of 1.55. The height has to be above 2.5, or the count rounds to 0 and the
    // division fails.
    const float tier = (height - kHeadroom) / std::round((height - kHeadroom) / 1.6f);
    // Each turn draws one leg and the braces across one face, so four turns complete the frame
    // with no leg drawn twice.
    for (const float yaw : {0, 90, 180, 270}) {
        arena.At(Vec2(0), yaw, [&] {
            model.Beam(leg(1, 0), leg(1, height), Vec2(0.16f), kTrestle);
            model.TaperedBox(leg(1, 0), Vec2(0.44f), Vec2(0.3f), 0.4f, kRoofCoping);
            // Solid only up to headroom and only at the legs, which keeps the space between them
            // open.
            arena.SolidBox(leg(1, 0), {0.3f, kHeadroom, 0.3f});
            // The margin of 0.1 absorbs rounding in the summed y, which could otherwise add a tier
            // above the top.
            for (float y = kHeadroom; y < height - 0.1f; y += tier) {
                model.Beam(leg(-1, y), leg(1, y), Vec2(0.09f), kTrestle);
                for (const float side : {-1, 1}) model.Tube(leg(side, y), leg(-side, y + tier), 0.035f, kTrestle, 4);
            }
        });
    }
}

void WaterTower(Arena& arena, Vec2 spot, float radius, float legs, Color staves) {
    arena.At(spot, 0, [&] {
        MeshBuilder& model = arena.Model;
        Trestle(arena, radius * 0.85f, radius * 0.7f, legs);
        model.Cylinder(kUp * (legs - 0.1f), radius + 0.45f, 0.14f, kWalnut, 12);
        model.Torus(kUp * (legs + 0.6f), radius + 0.4f, 0.03f, kTrestle, 12, 3);
        model.Around(kUp, 12, [&] { model.Box({radius + 0.37f, legs + 0.3f, 0}, {0.04f, 0.6f, 0.04f}, kTrestle); });
        // Above lifts the tank's solid together with its shape, so it starts at deck height and
        // leaves the way beneath free.
        arena.Above(legs, [&] { WaterTank(arena, {}, radius, radius * 1.5f, staves); });
        model.Lathe({}, {{0.26f, 0}, {0.26f, 0.1f}, {0.14f, 0.12f}, {0.14f, legs}}, kPipe, 8);
        // The supply pipe stands in the middle and is solid over its full length, so the way under
        // the tower goes round it.
        arena.SolidCylinder({}, 0.15f, legs);
    });
}

void WindPump(Arena& arena, Vec2 spot, float yaw) {
    constexpr float kHeight = 6.5f;
    arena.At(spot, yaw, [&] {
        Trestle(arena, 0.95f, 0.15f, kHeight);
        // Half its width is 0.75, which fits between the legs, whose solids begin at 0.95 - 0.15 =
        // 0.8.
        BrickLedge(arena, AreaAt({}, Vec2(1.5f)), 1.3f, kYellowBrick);
        TurningCog(arena, {-0.25f, 0.7f, 0.8f}, 0.45f, true);
        TurningCog(arena, {0.4f, 0.7f, 0.8f}, 0.3f, false);
        arena.Model.Tube(kUp, kUp * kHeight, 0.04f, kOldBrass, 4);
        arena.Model.Tube({0, kHeight, 0.6f}, {0, kHeight, -1.4f}, 0.09f, kTrestle, 6);
        arena.Model.ExtrudeSide(kUp * kHeight, {{-1, 0}, {-2.3f, 0.6f}, {-2, 0}, {-2.3f, -0.6f}}, 0.04f, kDoors);
        // The hub is at the front end of the shaft and the vane behind the mast. Blades are 1.7
        // long, so the wheel's lowest point is at 4.8, far overhead.
        arena.Turning({0, kHeight, 0.6f}, kForward, 50, [&](MeshBuilder& wheel) {
            int blade = 0;
            wheel.Sphere({}, 0.22f, kOldBrass, 6);
            wheel.Around(kForward, 14, [&] {
                // The body runs once for each blade, so the count alternates the two colours. An
                // even number of blades is needed, or the first and last would match.
                const Paint paint = Glowing(blade++ % 2 ? kTownCream : Rgb(0xb8705c), 0.2f);
                wheel.At({.Angles = {0, 20, 0}}, [&] {
                    wheel.TaperedBox({}, {0.02f, 0.03f}, {0.55f, 0.03f}, 1.7f, paint);
                });
            });
        });
    });
}

/// A riveted iron cistern with a level lid, a gauge and a tap.
void Cistern(Arena& arena, Vec2 spot, Vec3 size) {
    constexpr Color kEnamel = Rgb(0x6d9094);
    const Area area = AreaAt(spot, {size.x, size.z});
    // Ends 0.04 below the lid's top, inside the upper rim, so the two surfaces never share a plane
    // and flicker.
    arena.Model.Box(Raised(spot, size.y / 2 - 0.02f), size - Vec3(0.08f, 0.04f, 0.08f), kEnamel);
    for (const float y : {0.04f, size.y - 0.04f})
        arena.Model.BevelBox(Raised(spot, y), {size.x, 0.08f, size.z}, 0.02f, kEnamel.Shaded(1.2f));
    RoundSides(arena, area.Grown(-0.04f), [&](float length) {
        MeshBuilder& flat = arena.Backdrop;
        for (const float x : {0.05f - length / 2, length / 2 - 0.05f}) {
            WallPanel(flat, {x, size.y / 2, 0.012f}, {0.1f, size.y - 0.1f}, kTrestle);
            for (float y = 0.16f; y < size.y - 0.1f; y += 0.16f) WallDisc(flat, {x, y, 0.025f}, 0.022f, kOldBrass, 5);
        }
        // Too low for a gauge: the cistern 0.42 high keeps its straps and rivets but has no dial.
        if (size.y < 0.5f) return;
        const Vec3 gauge = kUp * (size.y * 0.55f);
        WallDisc(flat, gauge + kForward * 0.012f, 0.15f, kOldBrass);
        WallDisc(flat, gauge + kForward * 0.025f, 0.115f, kTownCream);
        // The layers lie at 0.012, 0.025 and 0.037 so that each covers the one behind. The
        // needle's middle is 0.04 above the pivot, so it swings about a point near its lower end.
        flat.At({gauge, {0, 0, arena.Chance.Float(-70, 70)}}, [&] {
            WallPanel(flat, {0, 0.04f, 0.037f}, {0.02f, 0.12f}, kTownIron);
        });
    });
    arena.SolidBox(Raised(spot), size);
}

/// The mains run overhead from tank to tank, with a flange at every bend.
void Main(Arena& arena, const std::vector<Vec3>& path) {
    // Starts at 1, so a path of fewer than two points draws nothing. Neighbouring points must
    // differ, since their difference is normalized.
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec3 way = Normalized(path[i] - path[i - 1]);
        arena.Model.Tube(path[i - 1], path[i], 0.1f, kPipe, 6);
        // Marks each point but the first, which is meant to lie within a pipe or tank.
        arena.Model.Sphere(path[i], 0.16f, kOldBrass, 6);
        // Collars at 1, 3, 5 and so on, short of the end: a leg of 9 gets four, the last at 7.
        for (float along = 1; along < Distance(path[i - 1], path[i]); along += 2)
            arena.Model.Tube(path[i - 1] + way * along, path[i - 1] + way * (along + 0.08f), 0.15f, kOldBrass, 6);
    }
}

/// The pump house along the south side, whose gunners overlook the first half of the roof.
void PumpHouse(Arena& arena) {
    RoofTerrace(arena, {{-7, -13}, {11, -9.8f}}, kTerrace, kPlaster, kDoors);
    // Both heads lie exactly on the terrace's edge, at x = 11 here and z = -9.8 for the other
    // flight. Each flight is 4.4 long.
    RoofStairs(arena, {15.4f, -11.8f}, {11, -11.8f}, kTerrace, kYellowBrick);
    RoofStairs(arena, {-5.8f, -5.4f}, {-5.8f, -9.8f}, kTerrace, kYellowBrick);
    arena.Above(kTerrace, [&] {
        // Rails guard the south and west sides, which are also the outer edge of the roof. The
        // north side stays open.
        IronRailing(arena, {11, -12.95f}, {-6.95f, -12.95f});
        IronRailing(arena, {-6.95f, -12.8f}, {-6.95f, -9.9f});
        WaterTank(arena, {3.8f, -10.5f}, 0.65f, 1.4f, kPine);
        SpinningCowl(arena, {-3, -12.6f});
        SpinningCowl(arena, {6.4f, -12.6f}, 1.5f);
    });
}

} // namespace

// A long zinc roof under the tanks of the waterworks, on a clear, cool day.
void WaterTowers(Arena& arena) {
    arena.Sky.Zenith = Rgb(0x2c88e4);
    arena.Sky.Horizon = Rgb(0xe4f0ec);
    arena.Sky.Sunlight = Rgb(0xffdc90).Shaded(1.2f);
    arena.Sky.ToSun = {-0.55f, 0.7f, 0.45f};
    arena.Sky.Clouds = 0.75f;

    const TownStyle town{
        .Roofs = {Rgb(0x62707f), Rgb(0x587880), Rgb(0x7a8494), Rgb(0xa8705a)}, .Shops = 0, .Timbered = 0.1f};
    // Listed clockwise from the south-west, which the outward walls rely on. The step at {-7, 6},
    // {0, 6}, {0, 10.5} leaves a notch in the north-west.
    FlatRoof(arena,
             {{-7, -13},
              {-7, 6},
              {0, 6},
              {0, 10.5f},
              {22, 10.5f},
              {22, 6},
              {27.5f, 6},
              {27.5f, -8.5f},
              {22, -8.5f},
              {22, -13}},
             {.Piece = {1.7f, 0.6f}, .Main = Rgb(0x929ca0), .Shift = 0.5f}, kYellowBrick);
    TownBelow(arena, {{-7, -13}, {27.5f, 10.5f}}, town);
    // Fills that notch exactly, so no parapet is needed along it. It shows one storey above the
    // roof and three below.
    TallNeighbour(arena, {{-7, 6}, {0, 10.5f}}, 180, 1, RoofShape::Mansard, town);
    // Parapets also run clockwise. This one begins at z = -9.5, just clear of the pump house, and
    // the next ends at x = 11.3 for the same reason.
    Parapet(arena, {{-7, -9.5f}, {-7, 6}}, kYellowBrick);
    Parapet(arena, {{0, 10.5f}, {22, 10.5f}, {22, 6}, {27.5f, 6}, {27.5f, -8.5f}, {22, -8.5f}, {22, -13}, {11.3f, -13}},
            kYellowBrick);
    Pave(arena, {{-7, 0.2f}, {22, 1.7f}}, 0.03f, kDuckboards);
    // The piece's sides are swapped so that the boards lie across this path too. The two paths
    // have the same height, but they only touch, at z = 0.2, and do not overlap.
    Pave(arena, {{11, -9.8f}, {12.5f, 0.2f}}, 0.03f,
         {.Piece = {0.25f, 1.6f}, .Main = kDuckboards.Main, .Shift = 0.37f});
    PumpHouse(arena);

    // The towers can be run under; the greatest closes the view from the start.
    WaterTower(arena, {24.4f, 1.6f}, 2.4f, 4.8f, kOak);
    WaterTower(arena, {4.2f, 7.4f}, 1.7f, 3.2f, Rgb(0x9a7f6a));
    WaterTower(arena, {18.9f, -10}, 1.7f, 3.4f, Rgb(0x7f9598));
    WindPump(arena, {12.6f, 9.2f}, -125);
    WaterTank(arena, {13.2f, 4.9f}, 0.9f, 1.6f, kOak);
    WaterTank(arena, {16.2f, -2.2f}, 0.9f, 1.6f, kPine);
    WaterTank(arena, {2.4f, -2.9f}, 0.8f, 1.5f, kOak);
    // Begins on the pipe in the middle of the tower at {4.2, 7.4} and ends at y = 2 inside the lid
    // of the tank at {13.2, 4.9}, which rises from 1.6 to about 2.19.
    Main(arena, {{4.2f, 2.9f, 7.4f}, {13.2f, 2.9f, 7.4f}, {13.2f, 2.9f, 4.9f}, {13.2f, 2, 4.9f}});
    Main(arena, {{24.4f, 3.1f, 1.6f}, {16.2f, 3.1f, 1.6f}, {16.2f, 3.1f, -2.2f}, {16.2f, 2, -2.2f}});
    Main(arena, {{16.2f, 3.1f, -2.2f}, {16.2f, 3.1f, -10}, {18.9f, 3.1f, -10}});
    // Rises out of a tank's lid and runs into the pump house wall at z = -9.8, below the terrace
    // at 2.84.
    Main(arena, {{2.4f, 1.9f, -2.9f}, {2.4f, 2.55f, -2.9f}, {2.4f, 2.55f, -9.8f}});

    // What the weapons lie on, and the boiler's hearth.
    Cistern(arena, {-0.5f, -1.42f}, {1, 0.85f, 1.55f});
    Cistern(arena, {7.43f, -3.93f}, {1, 0.99f, 1});
    Cistern(arena, {10.19f, 0.35f}, {1, 0.94f, 1.7f});
    Cistern(arena, {20.05f, -4.8f}, {1.3f, 0.42f, 1});
    Crate(arena, {16.6f, 3.6f}, 12, {1.2f, 0.42f, 1});
    Table(arena, {-1.25f, 3.45f}, 0, {1.1f, 0.59f, 1.3f});
    Platform(arena, AreaAt({5.35f, -0.56f}, Vec2(1.2f)), 0.17f, {.Piece = {0.4f, 0.4f}, .Main = kRoofBrick},
             kRoofCoping);

    StairHead(arena, {20.6f, 9.1f}, -90, kPlaster, kDoors);
    // Yaw 90 lays the stack's length along z, so across x it is 0.8 thick and its back is at 27.3,
    // just inside the roof's edge at 27.5.
    ChimneyStack(arena, {26.9f, -4.6f}, 90, 3, 2.2f, kYellowBrick);
    ChimneyStack(arena, {-6.45f, 3.4f}, 90, 2, 1.9f, kYellowBrick);
    // Turned by 90, its ridge of 2.2 runs along x, beside the pump house.
    Skylight(arena, {5.4f, -7.6f}, 90, {1.3f, 2.4f});
    SpinningCowl(arena, {8.6f, 5.4f});
    for (const float x : {-4.4f, -3.7f}) Cask(arena, {x, 5.55f});
    WheelingBirds(arena, {20, 10, 0}, 6, kRoofPigeon);
}

} // namespace stillpoint::arenas
