/*
 * Builds a walled garden: Orangery sets the sky, floor, bounds and walls, then adds the
 * glasshouse, the fountain and the planting. kPool ties the layout together, since the floor
 * rings, the fountain, the hedge ring and the middle of the glasshouse are placed from it. The
 * helpers draw in local frames opened with arena.At, so their coordinates count from the spot and
 * yaw given there. Backstop and Solid shapes are separate calls from the drawing, and their sizes
 * have to be kept in step with it by hand.
 */
#include "content/arenas/gardens/GardenKit.h"
#include "content/arenas/gardens/Gardens.h"
#include "content/arenas/kit/Roads.h"

namespace stillpoint::arenas {
namespace {

constexpr Vec2 kPool{0.3f, 3.2f};
constexpr Color kOchreWall = Rgb(0xd8b074);
constexpr Paint kGlazing{Rgb(0x8dbcc0), 0.3f, 0.6f};

/// The paving draws a sun about the pool.
Color SunPaving(float radius, float yaw) {
    constexpr Color kPale = Rgb(0xc0ac8c), kWarm = Rgb(0xbf9478);
    // std::remainder gives -45 to 45, so a ray is the band within one degree of a multiple of 90.
    // A yaw of 359.5 becomes -0.5 and counts, where a plain modulo would miss it.
    const bool isOnRay = std::abs(std::remainder(yaw, 90.0f)) < 1;
    // Returns before the ray is used, so the disc about the pool stays plain. Beyond it the cast
    // drops the fraction, which makes the warm ring run from 6 to just under 7.
    if (radius < 3) return Rgb(0x8fa8a2);
    return isOnRay || static_cast<int>(radius) == 6 ? kWarm : kPale;
}

/// A tall window in a wall at z = 0, with lamplight and the shape of a tree behind its bars.
void OrangeryWindow(Arena& arena, float x, Vec2 size) {
    MeshBuilder& flat = arena.Backdrop;
    // Height above the foot of the glass where the arch begins, its rise taken as half the width:
    // a hall window of 1.4 by 3.95 gives 3.25. The layers are stacked by z, from 0.02 for the
    // frame to 0.09 for the bars, because overlapping panels at one depth would flicker.
    const float transom = size.y - size.x / 2;
    WallArch(flat, {x, 0.2f, 0.02f}, size + Vec2(0.3f, 0.25f), kTownCream);
    WallArch(flat, {x, 0.3f, 0.04f}, size, Paint(Rgb(0x8fb0ac), 0.45f, 0.3f));
    // One random draw per window puts the crown 55 to 75 per cent of the way up to the transom.
    // The trunk is then sized to reach from the foot of the glass, 0.3, to that crown.
    const Vec3 crown{x, 0.3f + transom * arena.Chance.Float(0.55f, 0.75f), 0.06f};
    WallPanel(flat, {x, (crown.y + 0.3f) / 2, 0.05f}, {0.08f, crown.y - 0.3f}, kGardenYew);
    WallDisc(flat, crown, size.x * 0.42f, Glowing(Rgb(0x658c76), 0.4f), 9);
    for (const float side : {-1.0f, 1.0f}) {
        WallDisc(flat, crown + Vec3(side * 0.36f, side * 0.16f, 0.015f), 0.07f, Glowing(Rgb(0xd8a868), 0.5f), 6);
        WallPanel(flat, {x + side * size.x / 6, 0.27f + size.y / 2, 0.09f}, {0.045f, size.y - 0.06f}, kTownCream);
    }
    // Counts down from the transom, so that a bar marks the start of the arch at either wall
    // height. In the hall the bars come at 3.25, 2.65, 2.05, 1.45 and 0.85 above the foot of the
    // glass, and the limit drops the next, 0.25, which would crowd the sill.
    for (float y = transom; y > 0.3f; y -= 0.6f) WallPanel(flat, {x, y + 0.3f, 0.09f}, {size.x, 0.045f}, kTownCream);
}

void GlassDome(MeshBuilder& model, Vec3 base, float radius) {
    constexpr int kRibs = 12;
    // This point and the one for angle 0 share a radius, which makes an upright drum 0.9 high
    // under the curve. The curve stops at 82 degrees, leaving a hole of radius 0.39 in a dome of
    // 2.8; the finial, with a foot of radius 0.55, covers it.
    std::vector<Vec2> profile{{radius, 0}};
    for (const float angle : {0, 22, 44, 64, 82})
        profile.emplace_back(radius * std::cos(Radians(angle)), 0.9f + radius * std::sin(Radians(angle)));
    std::vector<Vec3> rib;
    for (const Vec2& point : profile) rib.push_back(AngleAxis(180.0f / kRibs, kUp) * Vec3(0, point.y, point.x));
    model.At({base}, [&] {
        model.Lathe({}, profile, kGlazing, kRibs);
        model.Around(kUp, kRibs, [&] { model.Pipe(rib, 0.07f, kTownCream, 4); });
        // Indices into the profile: 1 is the top of the drum, 3 the point at 44 degrees. A change
        // to the list of angles moves these hoops.
        for (const int ring : {1, 3}) model.Torus(kUp * profile[ring].y, profile[ring].x, 0.07f, kTownCream, kRibs, 4);
        model.Lathe(kUp * profile.back().y, {{0.55f, -0.05f}, {0.12f, 0.4f}, {0.28f, 0.7f}, {0, 1.5f}}, kOldBrass, 8);
    });
}

/// A domed hall between two wings under glass roofs. `spot` is the middle of its front.
void Glasshouse(Arena& arena, Vec2 spot, float width) {
    constexpr float kHall = 6.4f, kHallHeight = 4.8f, kWingHeight = 3.6f, kDepth = 6;
    MeshBuilder& model = arena.Model;
    const auto range = [&](float length, float height) {
        model.Box({0, height / 2, -kDepth / 2}, {length, height, kDepth}, kOchreWall);
        arena.BackstopBox({0, 0, -kDepth / 2}, {length, height, kDepth});
        model.Box({0, height, -kDepth / 2}, {length + 0.4f, 0.24f, kDepth + 0.5f}, kTownCream);
        ForBays(length, 2.1f, [&](float x, float bay) {
            OrangeryWindow(arena, x, {1.4f, height - 0.85f});
            for (const float side : {-1.0f, 1.0f})
                model.Box({x + side * (bay / 2 - 0.07f), height / 2, 0}, {0.12f, height, 0.24f}, kGardenStone);
        });
    };
    // The building reaches into local -z, so the half turn sends it out of the garden and leaves
    // its front on `spot`.
    arena.At(spot, 180, [&] {
        range(kHall, kHallHeight);
        model.Extrude({0, kHallHeight + 0.12f, -0.1f}, {{-2.6f, 0}, {2.6f, 0}, {0, 1.4f}}, 0.4f, kGardenStone);
        ClockFace(arena, {0, kHallHeight + 0.7f, 0.1f}, 0.46f);
        // Set 0.2 behind the middle of the hall, so that the dome reaches from z = -0.4 to -6:
        // clear of the pediment, whose back is at -0.3, and flush with the rear wall.
        GlassDome(model, {0, kHallHeight, -kDepth / 2 - 0.2f}, 2.8f);
        // `width` has to exceed kHall, or no wing is left. At 26 a wing is 9.8 long and centred
        // 8.1 from the middle.
        const float wing = (width - kHall) / 2;
        for (const float side : {-1.0f, 1.0f}) {
            arena.At(Vec2(side * (kHall + wing) / 2, 0), 0, [&] {
                range(wing, kWingHeight);
                model.TaperedBox({0, kWingHeight, -kDepth / 2}, {wing, kDepth}, {wing, 1.6f}, 2, kGlazing);
                // The glazing bars lie on the front slope of the roof. It narrows from 6 deep to
                // 1.6, which puts its upper front edge at -3 + 0.8 = -2.2, so a change to the
                // taper has to be repeated here.
                ForBays(wing, 0.7f, [&](float x, float) {
                    model.Beam({x, kWingHeight, 0}, {x, kWingHeight + 2, -2.2f}, {0.07f, 0.1f}, kTownCream);
                });
                model.Box({0, kWingHeight + 2, -kDepth / 2}, {wing, 0.14f, 1.8f}, kVerdigris);
            });
        }
    });
}

/// A brass sun among turning rings and planets, on a stem slim enough to see and shoot past.
void OrreryFountain(Arena& arena) {
    constexpr float kSun = 2.5f;
    SwanPool(arena, kPool, 2.1f);
    arena.At(kPool, 0, [&] {
        MeshBuilder& model = arena.Model;
        model.Lathe({}, {{0.5f, 0.2f}, {0.2f, 0.5f}, {0.11f, 1.15f}, {0.5f, 1.4f}, {0.5f, 1.46f}, {0.06f, 1.55f}},
                    kGardenStone, 8);
        model.Tube(kUp * 1.5f, kUp * kSun, 0.035f, kOldBrass, 5);
        model.Sphere(kUp * kSun, 0.28f, Paint(kGardenPrimrose, 0.7f, 0.5f));
        model.Around(kUp, 8, [&] { WaterJet(model, {0, 1.44f, 0.48f}, {0, kPoolWater, 1.5f}, 0.12f); });
        arena.SolidCylinder({}, 0.18f, 1.5f);
        // The tilt sits inside the turn about the upright, so a ring keeps its slant as it sweeps
        // round and its planet circles at one height. With radius 1 and tilt 22 that is 0.93 from
        // the axis and 0.37 off the level of the sun.
        const auto orbit = [&](float radius, float tilt, float speed, Color planet) {
            arena.Turning(kUp * kSun, kUp, speed, [&](MeshBuilder& ring) {
                ring.At({.Angles = {tilt, 0, 0}}, [&] {
                    ring.Torus({}, radius, 0.03f, kOldBrass, 20, 4);
                    ring.Tube(kRight * -radius, kRight * radius, 0.012f, kOldBrass, 4);
                    ring.Sphere(kForward * radius, 0.12f, Glowing(planet, 0.3f), 7);
                });
            });
        };
        // Radii step by 0.25 and a planet has a radius of 0.12, so neighbours pass with 0.01 to
        // spare. The negative speed turns the middle ring against the other two.
        orbit(0.5f, 65, 55, kGardenRose);
        orbit(0.75f, -40, -35, kVerdigris);
        orbit(1, 22, 20, kGardenLilac);
    });
}

} // namespace

// An orangery's garden toward sunset. Four low hedges ring the pool, so that chasers have to come round while the
// player can fire over them; the orange trees and the west arcade are the cover.
void Orangery(Arena& arena) {
    GardenAir(arena);
    arena.Sky.Zenith = Rgb(0x4c84d8);
    arena.Sky.Horizon = Rgb(0xffcc98);
    arena.Sky.CloudColor = Rgb(0xffdcc8);
    arena.Sky.Sunlight = Rgb(0xffbc68).Shaded(1.18f);
    arena.Sky.SkyLight = Rgb(0xa4b4e8);
    arena.Sky.ToSun = {0.55f, 0.5f, -0.67f};

    const Area ground{{-12.6f, -8}, {10, 13.5f}};
    RingedFloor(arena, ground, kPool, SunPaving);
    // The order matters, because the wall calls below take runs of this list. Leaving off the last
    // point gives the four low stretches, and the last two points give the taller west wall behind
    // the arcade. The closing side at y = 13.5 gets no wall, since the glasshouse stands there.
    const std::vector<Vec2> walls{{10, 13.5f}, {10, -4}, {6, -8}, {-8.6f, -8}, {-12.6f, -4}, {-12.6f, 13.5f}};
    arena.Bounds(walls);
    GardenWall(arena, {walls.begin(), walls.end() - 1}, kOchreWall, kGardenLilac, 2.1f);
    GardenWall(arena, {walls.end() - 2, walls.end()}, kOchreWall, kGardenRose, kArcadeHeight - 0.1f);
    Arcade(arena, {-10.2f, -2.2f}, {-10.2f, 9.3f}, kOchreWall, kVerdigris);
    GardenGate(arena, {0.15f, -8}, 0);
    GardenGate(arena, {10, 0.4f}, -90);
    Glasshouse(arena, {kPool.x, 13.5f}, 26);
    TreeBelt(arena, {{11, 10}, {11, -8}, {-12.6f, -8}, {-12.6f, 10}}, Rgb(0x9c9a58));
    TreeBelt(arena, {{-18, 19}, {18, 19}});
    Skyline(arena, {.Around = ground.Grown(12), .Height = 8}, {.Lit = 0.3f});

    OrreryFountain(arena);
    // A hedge spans 36 degrees about its diagonal, for example yaw 27 to 63. That leaves gaps of
    // 54 degrees, about 3.7 wide, centred on the rays in the paving.
    for (const float quarter : {45, 135, 225, 315}) {
        const auto onRing = [&](float yaw) {
            return kPool + Vec2(std::sin(Radians(quarter + yaw)), std::cos(Radians(quarter + yaw))) * 4.1f;
        };
        Hedge(arena, {onRing(-18), onRing(-6), onRing(6), onRing(18)}, 0.5f, 0.55f);
    }

    // The trees are out for the summer.
    for (const float x : {-9.0f, -5.0f, -2.0f, 2.6f, 5.6f, 9.0f}) OrangeTree(arena, {x, 12.9f});
    for (const Vec2& spot :
         {Vec2(-2.1f, -4.9f), Vec2(2.7f, -4.9f), Vec2(6.9f, 1.6f), Vec2(-6.4f, -1.6f), Vec2(-0.6f, 9.6f)})
        OrangeTree(arena, spot);
    for (const Vec2& spot : {Vec2(1.6f, -2.2f), Vec2(-3.4f, -2.6f), Vec2(4.8f, 1.8f)}) StoneTable(arena, spot, 0.56f);

    Lawn(arena, {{-8.4f, -6.8f}, {-2.6f, -3.8f}});
    FlowerBed(arena, {{-8, -7.9f}, {-2, -7}}, kGardenPrimrose);
    TownTree(arena, {-7, -5.2f}, 1.1f, Rgb(0xc09a5c));
    Lawn(arena, {{5.8f, 3.4f}, {8.8f, 11.4f}});
    FlowerBed(arena, {{9, 3.2f}, {9.9f, 11.6f}}, kGardenRose);
    GardenUrn(arena, {7.3f, 6.6f}, kTownCream);
    Lawn(arena, {{-9, 8.4f}, {-3.6f, 11.4f}});
    FlowerBed(arena, {{-7.4f, 9.3f}, {-5.2f, 10.6f}}, kGardenLilac, kGardenRose);
    ParkBench(arena, {7.7f, -5.7f}, -45);
    ParkBench(arena, {-12.2f, 3.3f}, 90);
    // One lamp stands 1.95 to either side of the gate at x = 0.15.
    for (const float x : {-1.8f, 2.1f}) StreetLamp(arena, {x, -7.7f});
}

} // namespace stillpoint::arenas
