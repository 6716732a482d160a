/*
 * Builds two joined rooms, a low attic and a tall chamber, with a clock dial filling a square
 * opening in the chamber's east wall. Both rooms are defined by areas that share the edge x -3,
 * and the floors, lower walls, upper timbering and roofs are all derived from these. The lower
 * walls reach the style's height, and the upper walls continue from there to the eaves or the
 * ceiling. The dial is built in a frame of its own, turned to face into the room, so the sun's
 * direction has to be turned to match.
 */
#include "content/arenas/kit/Goods.h"
#include "content/arenas/kit/Ground.h"
#include "content/arenas/kit/Roofing.h"
#include "content/arenas/kit/Town.h"
#include "content/arenas/toymaker/Furnishings.h"
#include "content/arenas/toymaker/Room.h"
#include "content/arenas/toymaker/Toymaker.h"

// The attic behind the town clock, where the sun comes in through the dial. The weapons lie under the low west roof;
// the enemies wait in the tall clock chamber, between the two frames of the works.
namespace stillpoint::arenas {
namespace {

constexpr RoomStyle kStyle{
    .Plaster = Rgb(0xa9bca8), .Panelling = Rgb(0xa87860), .Timber = Rgb(0x5f4a40), .Height = 3.4f};
constexpr RoofStyle kRoof{.Boards = Rgb(0xc9ae88), .Timber = kStyle.Timber};
constexpr Area kAttic{{-11.4f, -4.8f}, {-3, 6.6f}};
constexpr Area kChamber{{-3, -7.6f}, {7.6f, 8.4f}};
constexpr float kChamberHeight = 8;
// Points east, out through the dial's wall, so that light can come in by the dial. Shell light and
// sunbeams both start from this one value.
constexpr Vec3 kToSun{0.85f, 0.48f, -0.15f};
constexpr Vec3 kDial{0, 4.3f, 0};
constexpr float kDialRadius = 2.9f;
constexpr float kDialWall = 8;
constexpr Color kDialStone = Rgb(0xb4a898);

void Shell(Arena& arena) {
    using enum Bay;
    Floor(arena, kAttic,
          {.Piece = {2.8f, 0.45f}, .Main = Rgb(0xa08a72), .Shift = 0.4f, .Spread = 0.09f, .Joint = 0.02f});
    Floor(arena, kChamber, {.Piece = {1.1f, 0.7f}, .Main = Rgb(0xb5ab98), .Shift = 0.5f});
    // The dial's wall is centred on the chamber, whose middle is at z 0.4, so it runs from 4.4
    // down to -3.6.
    const float dialNorth = kChamber.Center().y + kDialWall / 2, dialSouth = dialNorth - kDialWall;
    // Each entry gives a corner and the bays from there to the next entry's corner; the last runs
    // back to the first. The line x -3 between z -4.8 and 6.6 is not among them, which leaves the
    // two rooms open to each other. The Open stretch is the gap that the dial fills.
    RoomWalls(arena, kStyle,
              {{kAttic.Min, {Drawers, Window, Door, Window}},
               {{kAttic.Min.x, kAttic.Max.y}, {Clocks, Tools, Toys}},
               {kAttic.Max, {Plain}},
               {{kChamber.Min.x, kChamber.Max.y}, {Drawers, Window, Window, Drawing}},
               {kChamber.Max, {Plain}},
               {{kChamber.Max.x, dialNorth}, {Open}},
               {{kChamber.Max.x, dialSouth}, {Drawing}},
               {{kChamber.Max.x, kChamber.Min.y}, {Tools, Window, Window, Parcels}},
               {kChamber.Min, {Clocks}},
               {{kAttic.Max.x, kAttic.Min.y}, {Stove, Drawing, Clocks}}});
    // The eaves are at 4.8, the same height at which the attic's upper walls stop. Change both
    // together or a gap will show.
    TrussedRoof(arena, kAttic.Grown(0.01f), kStyle.Height + 1.4f, 7.6f, "sn-", kRoof);
    BeamedCeiling(arena, kChamber, kChamberHeight, {kRoof.Boards, kRoof.Timber, 1.8f});
    ViewOverTown(arena, kChamber.Grown(2), 3);
}

/// Plaster between timbers, from one height to another.
void HalfTimbering(Arena& arena, Vec2 from, Vec2 to, float bottom, float top) {
    arena.Along(from, to, [&](float length) {
        const float x = length / 2;
        ShellFace(arena, {{-x, bottom, 0}, {x, bottom, 0}, {x, top, 0}, {-x, top, 0}}, kStyle.Plaster);
        // Each bay draws the post at its left edge, and the next bay or the next wall supplies the
        // one at its right. The braces lean in towards the middle of the wall: left bays rise to
        // the right, the others to the left, including a bay centred on 0.
        ForBays(length, 2.7f, [&](float middle, float width) {
            const float left = middle - width / 2, right = middle + width / 2;
            arena.Model.Beam({left, bottom, 0}, {left, top, 0}, Vec2(0.2f), kStyle.Timber);
            arena.Model.Beam({middle < 0 ? left : right, bottom, 0}, {middle < 0 ? right : left, top, 0}, Vec2(0.13f),
                             kStyle.Timber);
        });
    });
}

void UpperWalls(Arena& arena) {
    // Joins neighbouring points and does not close the path, so the ends are left open where
    // another wall or the dial takes over.
    const auto wall = [&](const std::vector<Vec2>& path, float top) {
        for (std::size_t i = 1; i < path.size(); ++i) HalfTimbering(arena, path[i - 1], path[i], kStyle.Height, top);
    };
    const float middle = kChamber.Center().y, west = kChamber.Min.x, east = kChamber.Max.x;
    wall({{west, kAttic.Min.y}, kAttic.Min, {kAttic.Min.x, kAttic.Max.y}, kAttic.Max}, kStyle.Height + 1.4f);
    // These two paths go round the chamber in the same direction as the lower walls and stop at
    // either edge of the dial's square.
    wall({kAttic.Max, {west, kChamber.Max.y}, kChamber.Max, {east, middle + kDialWall / 2}}, kChamberHeight);
    wall({{east, middle - kDialWall / 2}, {east, kChamber.Min.y}, kChamber.Min, {west, kAttic.Min.y}}, kChamberHeight);
    // Fills the chamber's west side above the attic's eaves, from 4.8 to 8. It is set 0.05 into
    // the chamber, off the line where the two areas meet.
    HalfTimbering(arena, {west + 0.05f, kAttic.Min.y}, {west + 0.05f, kAttic.Max.y}, kStyle.Height + 1.4f,
                  kChamberHeight);
}

/// The town clock from behind: a round hole in the wall, and its ironwork against the sky.
void GreatDial(Arena& arena, Vec3 toSun) {
    constexpr int kSegments = 24;
    MeshBuilder& model = arena.Model;
    const auto onRim = [](int step) {
        const float angle = 2 * kPi * step / kSegments;
        return kDial + Vec3(std::cos(angle), std::sin(angle), 0) * kDialRadius;
    };
    // Straight out from the rim to the edge of the wall.
    const auto onEdge = [&](int step) {
        const Vec3 way = onRim(step) - kDial;
        // The longer component is stretched to 8, well outside the square, and the clamp brings
        // the point back to its border. Step 1 lands on (4, 6.44), while steps 2, 3 and 4 all land
        // on the corner (4, 8). That makes the quads between them triangles and leaves no hole at
        // the corner.
        const Vec3 far = kDial + way * (kDialWall / std::max(std::abs(way.x), std::abs(way.y)));
        return glm::clamp(far, Vec3(-kDialWall / 2, 0, 0), Vec3(kDialWall / 2, kChamberHeight, 0));
    };
    for (int step = 0; step < kSegments; ++step)
        ShellFace(arena, {onRim(step), onEdge(step), onEdge(step + 1), onRim(step + 1)}, kDialStone);
    int course = 0;
    for (float y = 0.25f; y < kChamberHeight; y += 0.5f) {
        // Every other course is 1 shorter, which shifts its stones by half a stone.
        ForBays(kDialWall - 0.1f - course++ % 2, 1, [&](float x, float width) {
            // The stones are square-cut, with about 0.52 from centre to corner, so those centred
            // within 0.55 of the rim are left out and none juts into the round hole.
            if (Distance(Vec3(x, y, 0), kDial) > kDialRadius + 0.55f)
                WallPanel(model, {x, y, 0.02f}, {width - 0.05f, 0.45f}, arena.Vary(kDialStone.Shaded(1.08f)));
        });
    }
    model.At({kDial}, [&] {
        // A torus lies flat by default, so it is tipped up by 90 degrees to stand in the plane of
        // the dial.
        model.At({{}, {90, 0, 0}}, [&] {
            model.Torus({}, kDialRadius + 0.1f, 0.24f, kOldBrass, kSegments, 4);
            for (const float share : {0.9f, 0.64f, 0.2f})
                model.Torus({}, kDialRadius * share, 0.055f, kTownIron, kSegments, 4);
        });
        int hour = 0;
        model.Around(kForward, 12, [&] {
            // The bars are sized to meet the rings: this one spans 0.2 to 0.64 of the radius, the
            // next 0.9 to 1, and the numeral strokes fill the space between, from 0.645 to 0.895.
            model.Box(kUp * (kDialRadius * 0.42f), {0.05f, kDialRadius * 0.44f, 0.05f}, kTownIron);
            model.Box(kUp * (kDialRadius * 0.95f), {0.07f, kDialRadius * 0.1f, 0.05f}, kTownIron);
            // The marks repeat one, two and three strokes round the dial, four times over. The
            // count carries on from copy to copy.
            const float strokes = static_cast<float>(1 + hour++ % 3);
            ForBays(0.19f * strokes, 0.19f, [&](float x, float) {
                model.Box({x, kDialRadius * 0.77f, 0}, {0.1f, kDialRadius * 0.25f, 0.05f}, kTownIron);
            });
        });
    });
    WallDisc(arena.Glass, kDial - kForward * 0.1f, kDialRadius, Rgb(0xffeec2, 0.8f), kSegments);
    for (const auto& [length, speed] : {std::pair(1.7f, -2.0f), std::pair(2.5f, -14.0f)}) {
        // Distance from the dial grows with length, 0.17 for the short hand and 0.25 for the long
        // one, so they pass without touching. Length also sets the starting angle, 221 and 325
        // degrees.
        arena.Turning(kDial + kForward * (length * 0.1f), kForward, speed, [&, length = length](MeshBuilder& hand) {
            hand.At({{}, {0, 0, length * 130}}, [&] {
                hand.Extrude({}, {{0, -0.6f}, {0.19f, 0.3f}, {0, length}, {-0.19f, 0.3f}}, 0.05f, kToyBlack);
            });
        });
    }
    TurningCog(arena, kDial + kForward * 0.36f, 0.5f, true);
    for (const float x : {-1.9f, -0.7f, 0.7f, 1.9f})
        Sunbeam(arena, kDial + Vec3(x, -1.6f, 0), kDial + Vec3(x, 1.9f, 0), toSun, 0.8f);
}

/// A frame full of cogs on a stone bed, open to both sides.
void Movement(Arena& arena, Vec2 spot, float yaw) {
    constexpr Color kFrame = Rgb(0x4f7d72);
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        model.BevelBox(kUp * 0.25f, {2.2f, 0.5f, 0.7f}, 0.05f, kTownStone);
        model.Box(kUp * 1.45f, {1.9f, 1.9f, 0.08f}, kFrame.Shaded(0.8f));
        model.BevelBox(kUp * 2.42f, {2.2f, 0.16f, 0.5f}, 0.03f, kFrame);
        model.MirrorX([&] {
            model.Cylinder({0.98f, 0.5f, 0}, 0.1f, 1.9f, kFrame, 6);
            model.Sphere({0.98f, 2.6f, 0}, 0.12f, kOldBrass, 6);
        });
        // The train is built twice, the second time turned by 180 degrees, so cogs face out from
        // both sides of the plate.
        for (const float side : {0.0f, 180.0f})
            arena.At(Vec2(0), side, [&] { CogTrain(arena, {-0.25f, 1.15f, 0.15f}, 0.6f, {{50, 0.42f}}); });
        model.Tube(kUp * 2.5f, kUp * kChamberHeight, 0.04f, kOldBrass, 5);
        // Two solids follow the shape: the low, deep bed, and a thinner one up to 2.5 for the
        // frame above it.
        arena.SolidBox({}, {2.2f, 0.5f, 0.7f});
        arena.SolidBox({}, {2.1f, 2.5f, 0.4f});
    });
}

// The profile is drawn at unit size and scaled, with mouth as the centre of the opening. A ceiling
// of 0 means no rod, for a bell that stands on the floor. Otherwise the rod starts inside the
// crown: size 1.6 at height 3.6 gives a rod from 4.96 upwards.
void Bell(Arena& arena, Vec3 mouth, float size, float ceiling) {
    arena.Model.At({.Position = mouth, .Scale = Vec3(size)}, [&] {
        arena.Model.Lathe(
            {}, {{0, 0.5f}, {0.46f, 0}, {0.52f, 0.03f}, {0.36f, 0.25f}, {0.28f, 0.7f}, {0.18f, 0.85f}, {0, 0.9f}},
            kOldBrass, 12);
        arena.Model.Sphere(kUp * 0.08f, 0.09f, kHoopIron, 6);
    });
    if (ceiling > 0) arena.Model.Tube(mouth + kUp * (0.85f * size), {mouth.x, ceiling, mouth.z}, 0.04f, kHoopIron, 4);
}

void Furniture(Arena& arena) {
    Workbench(arena, {-6.6f, 0.1f}, 90, {1.7f, 0.57f, 1}, kStyle.Timber);
    Workbench(arena, {-4.6f, -2.55f}, 90, {1.6f, 0.58f, 1}, kStyle.Timber);
    Crate(arena, {0.8f, 0.76f}, 0, {1, 0.56f, 1});
    Counter(arena, {-7.36f, 5.45f}, 0, {1.5f, 0.73f, 1.1f}, kPine, kStyle.Panelling);
    Crate(arena, {-8.85f, -2.8f}, 12, {1, 0.77f, 1}, kOak);
    CrateStack(arena, {7, 7.1f}, 90, {2, 1, 1});
    SackPile(arena, {6.9f, -6.8f}, 90);
    Bell(arena, {6.5f, 0.02f, -3.5f}, 1.7f, 0);
    // Bell adds no solid of its own, so the one on the floor gets it here; the hanging ones are
    // overhead.
    arena.SolidCylinder({6.5f, 0, -3.5f}, 0.7f, 1.4f);
    Rug(arena, {{-10.6f, 1.2f}, {-4.6f, 2.7f}}, Rgb(0x80688a), Rgb(0xc9b58e));
    for (const float z : {-2.0f, 3.6f}) PendantLamp(arena, {-5.8f, z}, 2.4f, kStyle.Height + 1.3f, 0.5f);
}

} // namespace

void ClockLoft(Arena& arena) {
    IndoorLight(arena, kToSun);
    arena.Sky.SkyLight = Rgb(0xd4dcf4);
    Shell(arena);
    UpperWalls(arena);
    arena.At(Vec2(kChamber.Max.x, kChamber.Center().y), -90, [&] {
        // The frame is turned by -90 degrees, so the sun's direction is turned by +90 to express
        // it locally. It becomes (-0.15, 0.48, -0.85), whose negative z lies behind the wall,
        // outside.
        GreatDial(arena, AngleAxis(90, kUp) * kToSun);
        CogTrain(arena, {6.2f, 3, 0.3f}, 1.3f, {{105, 0.7f}, {70, 1.1f}});
        CogTrain(arena, {-6.3f, 6.2f, 0.3f}, 1.4f, {{-65, 0.8f}, {-125, 1}});
    });
    Movement(arena, {-2.9f, 5.5f}, 90);
    Movement(arena, {-2.4f, -0.6f}, 0);
    Bell(arena, {2.3f, 3.6f, 5.2f}, 1.6f, kChamberHeight);
    Bell(arena, {2.3f, 3.9f, -4.4f}, 1.3f, kChamberHeight);
    Furniture(arena);
}

} // namespace stillpoint::arenas
