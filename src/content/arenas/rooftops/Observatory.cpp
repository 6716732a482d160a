/*
 * Builds a rooftop arena at dusk: it sets the sky, traces the roof, then adds the dome, the
 * orrery, the raised gallery and the cover. Pieces are placed in nested frames, so the coordinates
 * inside one are local, and a turn or rise of the frame carries everything in it. One list of
 * points along the southern edge serves both the roof and its balustrade. The dome cuts across the
 * roof's edge and the balustrade breaks off at its wall, so the two have to move together.
 */
#include "content/arenas/kit/StreetFurniture.h"
#include "content/arenas/rooftops/RoofKit.h"
#include "content/arenas/rooftops/Rooftops.h"

namespace stillpoint::arenas {
namespace {

constexpr Color kLimestone = Rgb(0xd3c7b4);
constexpr Color kNightBlue = Rgb(0x4d5f8a);
constexpr Color kGreyBrick = Rgb(0x8c8884);
// The difference of 0.5 is what the short inner stairs of the gallery climb.
constexpr float kLanding = 2.35f, kTerrace = 2.85f;

/// A tube along +z that is tilted up about its pivot.
void TelescopeTube(MeshBuilder& model, Vec3 pivot, float length) {
    // The frame is scaled by the length, so every number inside is a share of it: a length of 7
    // gives a front radius of 0.525. The tube is built upright and tipped 58 degrees toward +z,
    // which leaves it 32 degrees above level.
    model.At({pivot, {58, 0, 0}, Vec3(length)}, [&] {
        model.Lathe({}, {{0.02f, -0.45f}, {0.025f, -0.3f}, {0.05f, -0.29f}, {0.075f, 0.5f}}, kOldBrass, 10);
        for (const float y : {-0.05f, 0.45f}) model.Cylinder(kUp * y, 0.078f + y * 0.02f, 0.1f, kNightBlue, 10);
        // Rests on the end of the front band at 0.55 and is narrower than it, so a blue rim shows
        // around the glass.
        model.Cylinder(kUp * 0.55f, 0.07f, 0.008f, Glowing(Rgb(0xb5dcec), 0.7f), 10);
    });
}

void Telescope(Arena& arena, Vec2 spot, float yaw) {
    arena.At(spot, yaw, [&] {
        arena.Model.Around(kUp, 3, [&] { arena.Model.Beam({0, 0, 0.35f}, kUp * 0.95f, Vec2(0.05f), kWalnut); });
        TelescopeTube(arena.Model, kUp, 1.3f);
        // Narrower than the tripod, whose feet stand 0.35 out, and ends at the pivot, so the tube
        // and the feet do not block anyone.
        arena.SolidCylinder({}, 0.2f, 1);
    });
}

void Dome(Arena& arena, Vec2 spot) {
    constexpr float kRadius = 4.4f, kDrum = 4.4f;
    constexpr int kSides = 16;
    // Gives a point of the shell as (distance from the axis, height): 0 degrees is (4.4, 0) at the
    // foot and 90 is (0, 4.4) at the top.
    const auto meridian = [](float degrees) {
        return Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees))) * kRadius;
    };
    arena.At(spot, -90, [&] {
        MeshBuilder& model = arena.Model;
        // kStreetBelowRoof lies below 0, so subtracting it adds the depth down to the street to
        // the height of the drum.
        model.Cylinder(kUp * kStreetBelowRoof, kRadius, kDrum - kStreetBelowRoof, kLimestone, kSides);
        for (const float y : {2.5f, kDrum - 0.2f}) model.Cylinder(kUp * y, kRadius + 0.25f, 0.22f, kTownCream, kSides);
        // The radius lies between the wall at 4.4 and the edge of the bands at 4.65. It starts at
        // roof level, though the wall goes on below.
        arena.SolidCylinder({}, kRadius + 0.15f, kDrum);
        // Nine of the sixteen sides, 22.5 degrees apart from -90 to 90, make up the half that
        // looks over the roof. Side 0 is straight ahead and takes the door.
        for (int side = -4; side <= 4; ++side) {
            arena.At(Vec2(0), side * 360.0f / kSides, [&] {
                arena.At(Vec2(0, kRadius), 0, [&] {
                    WallDisc(model, {0, 3.45f, 0.02f}, 0.45f, kOldBrass);
                    WallDisc(model, {0, 3.45f, 0.04f}, 0.35f, Glowing(kTownLamplight, 0.8f));
                    if (side == 0)
                        ArchedDoors(arena, 0, {1.2f, 2.1f}, kNightBlue);
                    else
                        HouseWindow(arena, {0, 1.3f, 0}, {}, true);
                });
            });
        }
        // Lifts the origin to the top of the drum and turns the shell by 45 degrees, so that the
        // telescope looks diagonally across the roof and not straight out over the door.
        arena.At(kUp * kDrum, 45, [&] {
            std::vector<Vec2> profile;
            std::vector<Vec3> rib;
            // Steps of 15 are exact in a float, so the loop does reach 90 and closes the shell
            // with its seventh point.
            for (float degrees = 0; degrees <= 90; degrees += 15) {
                profile.push_back(meridian(degrees));
                // The same point stood up in the plane x 0, so that the ribs lie on the shell.
                rib.emplace_back(0, profile.back().y, profile.back().x);
            }
            model.Lathe({}, profile, Shiny(kVerdigris, 0.3f), kSides);
            model.Around(kUp, 8, [&] { model.Pipe(rib, 0.09f, kOldBrass, 4); });
            // The dark slit follows one rib. Starting at 2 leaves out the lowest piece, so it runs
            // from 15 degrees to the top.
            for (std::size_t i = 2; i < rib.size(); ++i)
                model.Beam(rib[i - 1], rib[i], {1.5f, 0.25f}, kNightBlue.Shaded(0.55f));
            // The pivot is about 4.32 from the centre of the shell, just within its radius of 4.4,
            // so the front of the tube sticks out through the slit.
            TelescopeTube(model, {0, 2.9f, 3.2f}, 7);
            WindArrow(arena, kUp * kRadius, 1.6f);
        });
    });
}

/// Planets circle a glowing sun over everyone's head, on a floor inlaid with their orbits.
void Orrery(Arena& arena, Vec2 spot) {
    constexpr Color kPlanets[] = {Rgb(0xc98f70), Rgb(0x6fa0b4), Rgb(0xd8c08a), Rgb(0x8fae8a)};
    arena.At(spot, 0, [&] {
        MeshBuilder& model = arena.Model;
        arena.Backdrop.Cylinder({}, 3.6f, 0.014f, kNightBlue.Shaded(1.25f), 32);
        // Each ring is a low ridge whose foot at 0.01 is sunk under the disc's surface at 0.014,
        // so no gap shows.
        for (const float radius : {2.0f, 2.8f, 3.6f})
            arena.Backdrop.Lathe(
                {}, {{radius + 0.05f, 0.01f}, {radius, 0.035f}, {radius - 0.05f, 0.01f}, {radius + 0.05f, 0.01f}},
                kTownBrass, 32);
        arena.Backdrop.Around(kUp, 12, [&] {
            // The diamonds reach from 2.9 to 3.5 and so stay clear of the rings at 2.8 and 3.6,
            // which are 0.05 wide to either side.
            arena.Backdrop.Quad({0, 0.028f, 2.9f}, {-0.14f, 0.028f, 3.2f}, {0, 0.028f, 3.5f}, {0.14f, 0.028f, 3.2f},
                                kTownCream);
        });
        model.Lathe({}, {{1.15f, 0}, {1.15f, 0.4f}, {0.95f, 0.45f}, {0.95f, 1.15f}, {1.1f, 1.2f}, {1.1f, 1.3f}},
                    kLimestone, 8);
        // A plain cylinder between the foot at 1.15 and the waist at 0.95, as high as the
        // pedestal.
        arena.SolidCylinder({}, 1.05f, 1.3f);
        for (const float yaw : {0, 90, 180, 270})
            arena.At(Vec2(0), yaw, [&] { TurningCog(arena, {0, 0.8f, 0.97f}, 0.3f, true); });
        model.Lathe(kUp * 1.3f, {{0.6f, 0}, {0.16f, 0.3f}, {0.08f, 1.7f}}, kOldBrass, 8);
        // Its underside is at 2.75, so it swallows the tip of the spindle, which ends at 3.
        model.Sphere(kUp * 3.3f, 0.55f, Glowing(Rgb(0xffd07a), 0.8f), 12);
        arena.Light(kUp * 3.3f, kTownLamplight, 7, 0.5f);
        float orbit = 0;
        for (const Color planet : kPlanets) {
            // The arms grow from a reach of 1.1 and a rise of 0.7 to 2.9 and 1.45 for the last
            // planet.
            const float reach = 1.1f + 0.6f * orbit, rise = 0.7f + 0.25f * orbit;
            // Each hub sits 0.2 lower on the spindle than the one before, which keeps the arms
            // apart. The greater rise makes up for it: the planets end at 3.15, 3.2, 3.25 and 3.3.
            // The 140 degrees spread out their starting places.
            arena.At(kUp * (2.45f - 0.2f * orbit), 140 * orbit, [&] {
                // Outer arms turn more slowly: 45, 22.5, 15 and 11.25. The callback holds orbit,
                // reach and rise by reference, so it counts on being run before the loop moves on.
                arena.Turning({}, kUp, 45 / (1 + orbit), [&](MeshBuilder& arm) {
                    arm.Cylinder(kUp * -0.05f, 0.22f, 0.1f, kOldBrass, 8);
                    arm.Pipe({{}, {reach - 0.2f, 0, 0}, {reach, 0.2f, 0}, {reach, rise, 0}}, 0.035f, kOldBrass, 4);
                    arm.Sphere({reach, rise, 0}, 0.18f + 0.05f * orbit, Glowing(planet, 0.25f), 8);
                    if (orbit == 2)
                        arm.At({{reach, rise, 0}, {25, 0, 0}}, [&] { arm.Torus({}, 0.45f, 0.035f, kOldBrass, 12, 3); });
                });
            });
            // Counted in a float for the sums above; whole numbers this small are exact, so the
            // comparison with 2 holds.
            ++orbit;
        }
    });
}

/// The viewing gallery along the north, which rises by way of a landing.
void Gallery(Arena& arena) {
    RoofTerrace(arena, {{-16.5f, 10.2f}, {-11, 13.6f}}, kLanding, kLimestone.Shaded(0.93f), kNightBlue);
    RoofTerrace(arena, {{-11, 10.4f}, {-0.5f, 13.6f}}, kTerrace, kLimestone, kNightBlue);
    RoofStairs(arena, {-20.3f, 12.4f}, {-16.5f, 12.4f}, kLanding, kGreyBrick);
    RoofStairs(arena, {-1.7f, 6}, {-1.7f, 10.4f}, kTerrace, kGreyBrick);
    arena.Above(kLanding, [&] {
        // Starts from the landing, not the roof, so its rise is only the difference between the
        // decks. It ends at x -11, where the upper deck begins, and its width of 3.1 about z 12
        // spans 10.45 to 13.55.
        Stairs(arena, {-12.4f, 12}, {-11, 12}, 3.1f, kTerrace - kLanding, kGreyBrick);
        IronRailing(arena, {-16.5f, 13.55f}, {-11.1f, 13.55f});
    });
    arena.Above(kTerrace, [&] {
        IronRailing(arena, {-10.9f, 13.55f}, {-0.55f, 13.55f});
        IronRailing(arena, {-0.55f, 13.4f}, {-0.55f, 10.5f});
        Telescope(arena, {-3.4f, 13.1f}, -60);
        DimLamp(arena, {-8, 13.35f});
    });
}

} // namespace

// The astronomers' roof, the highest in town, as the first stars come out.
void Observatory(Arena& arena) {
    arena.Sky.Zenith = Rgb(0x30449c);
    arena.Sky.Horizon = Rgb(0xffb494);
    arena.Sky.CloudColor = Rgb(0xf2c0c0);
    arena.Sky.Clouds = 0.3f;
    arena.Sky.Stars = 0.7f;
    arena.Sky.GroundLight = Rgb(0xb4acb8);
    // A height of 0.4 against 0.93 along the ground puts the sun about 23 degrees up.
    arena.Sky.ToSun = {-0.75f, 0.4f, -0.55f};
    arena.Sky.Sunlight = Rgb(0xffbc68).Shaded(1.3f);
    arena.Sky.SkyLight = Rgb(0x8cacd8);

    const TownStyle town{.FewestStoreys = 1, .MostStoreys = 2, .Shops = 0, .Lit = 0.45f};
    // An open line, not a closed shape: it starts at the corner by the dome and goes round to
    // where the tall neighbour stands.
    const std::vector<Vec2> south{{3.5f, -8}, {-2.5f, -8},  {-2.5f, -12.5f}, {-20, -12.5f},
                                  {-20, -9},  {-28.5f, -9}, {-28.5f, 3}};
    std::vector<Vec2> outline = south;
    // Goes on in the same direction from the last southern point. The final corner at (3.5, 4)
    // closes back to the first at (3.5, -8).
    outline.insert(outline.end(), {{-24, 3}, {-24, 13.6f}, {-0.5f, 13.6f}, {-0.5f, 4}, {3.5f, 4}});
    FlatRoof(arena, outline, {.Piece = {0.9f, 0.9f}, .Main = Rgb(0xbcb8ac), .Other = Rgb(0x9a9ca4), .Spread = 0.04f},
             kLimestone);
    TownBelow(arena, {{-28.5f, -12.5f}, {7, 13.6f}}, town);
    TallNeighbour(arena, {{-28.5f, 3}, {-24, 8}}, 90, 2, RoofShape::Gable, town);
    RoofBalustrade(arena, south, kLimestone);
    // Begins where the neighbour ends, at z 8, and stops 0.3 short of the gallery at x -16.5.
    RoofBalustrade(arena, {{-24, 8}, {-24, 13.6f}, {-16.8f, 13.6f}}, kLimestone);
    RoofBalustrade(arena, {{-0.5f, 10.1f}, {-0.5f, 4}, {3.5f, 4}, {3.5f, 1.6f}}, kLimestone);
    // The dome's centre is 2.1 beyond this edge and its radius is 4.4, so it crosses the edge near
    // z 1.87 and -5.87. This run and the one above end at -5.6 and 1.6, a little inside its wall,
    // which leaves no gap to slip through.
    RoofBalustrade(arena, {{3.5f, -5.6f}, {3.5f, -7.5f}}, kLimestone);

    Dome(arena, {5.6f, -2});
    Orrery(arena, {-11.2f, 0.6f});
    Gallery(arena);

    // The powder keg beside the start is kept in a bunker, whose walls face the gunners.
    BrickLedge(arena, {{-25.55f, -4.4f}, {-25.15f, -3.2f}}, 1.25f, kGreyBrick);
    // Starts at z -3.2, where the first wall ends, so the two meet in a corner without
    // overlapping.
    BrickLedge(arena, {{-28.4f, -3.2f}, {-25.15f, -2.8f}}, 1.25f, kGreyBrick);
    // Kept 0.05 clear of both walls.
    Platform(arena, {{-26.6f, -4.4f}, {-25.6f, -3.25f}}, 0.08f, kDuckboards, kWalnut);
    CrateStack(arena, {-27.5f, -3.7f}, 0, {2, 1});

    // Cover between the start and the gunners, and the chart tables.
    BrickLedge(arena, AreaAt({-18.15f, -5.85f}, {1, 1.2f}), 0.77f, kGreyBrick);
    // Shares its x with the ledge before it, so the two make one line of cover along z.
    ChimneyStack(arena, {-18.15f, -7.35f}, 90, 3, 1.8f, kGreyBrick);
    ChimneyStack(arena, {-19.6f, 2}, 0, 3, 1.7f, kGreyBrick);
    ChimneyStack(arena, {-4.4f, 0.2f}, 90, 2, 1.6f, kGreyBrick);
    Skylight(arena, {-10.6f, -7}, 90, {1.5f, 2.8f});
    Skylight(arena, {-13.6f, 7.2f}, 90, {1.5f, 2.8f});
    for (const Vec2& spot : {Vec2(-22.2f, -6.6f), Vec2(-21.4f, -1.05f), Vec2(-26.7f, 0.8f)})
        Table(arena, spot, 0, {1, 0.57f, 1.3f}, kPine, kWalnut);
    Counter(arena, {-17.5f, -3.45f}, 0, {1, 0.55f, 1.3f}, kLimestone, kNightBlue);
    Counter(arena, {-5.6f, -3.85f}, 0, {1, 0.46f, 1.3f}, kLimestone, kNightBlue);

    // These three, like the one on the gallery, are turned to look out over the nearest edge of
    // the roof.
    Telescope(arena, {-16.4f, -11.7f}, 150);
    Telescope(arena, {-21, -8.4f}, 130);
    Telescope(arena, {-23.3f, 9.6f}, -70);
    ParkBench(arena, {-13, -12.05f}, 0);
    FlowerTrough(arena, {-5.4f, -11.95f}, 0);
    // The four inward corners of the outline, each with a lamp about half a unit away.
    for (const Vec2& spot : {Vec2(-19.6f, -9), Vec2(-2.9f, -7.8f), Vec2(-0.6f, 3.5f), Vec2(-23.6f, 2.7f)})
        DimLamp(arena, spot);
}

} // namespace stillpoint::arenas
