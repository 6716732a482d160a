/*
 * Builds two large landmarks, a shed with arched doors and a clock in its gable, and a town gate
 * between two turrets. Both put the front wall at z = 0 of their frame and extend backwards from
 * it, so doors and clock can be placed at z = 0. Backstops and solids are registered beside the
 * drawn shapes with the same main measures, and have to change along with them.
 */
#include "content/arenas/kit/Goods.h"
#include "content/arenas/kit/Town.h"

namespace stillpoint::arenas {
namespace {

constexpr Color kSlate = Rgb(0x5f7080);

void GateTurret(Arena& arena, float x) {
    constexpr float kRadius = 1.35f, kHeight = 8.5f;
    // Works in the gate's open frame. With its centre 0.9 behind the front and a radius of 1.35,
    // the turret stands out 0.45 before the gate.
    arena.At(Vec2(x, -0.9f), 0, [&] {
        MeshBuilder& model = arena.Model;
        model.Lathe({},
                    {{kRadius + 0.12f, 0},
                     {kRadius, 1},
                     {kRadius, kHeight - 1.5f},
                     {kRadius + 0.3f, kHeight - 1.1f},
                     {kRadius + 0.3f, kHeight}},
                    kTownStone, 8);
        // The roof starts 0.25 wider than the parapet and flares: it falls in quickly to 0.8, then
        // rises steeply to a point at 12.9.
        model.Lathe(kUp * kHeight, {{kRadius + 0.55f, 0}, {0.8f, 1.5f}, {0, 4.4f}}, kPaintRed, 8);
        for (const float y : {2.0f, 4.6f}) WallArch(model, {0, y, kRadius + 0.02f}, {0.4f, 1.1f}, kWindowGlass);
        for (const float y : {1.0f, 3.8f, kHeight - 1.6f})
            model.Cylinder(kUp * y, kRadius + 0.08f, 0.16f, kTownCream, 8);
        arena.SolidCylinder({}, kRadius, kHeight);
    });
}

} // namespace

void TramShed(Arena& arena, Vec2 spot, float yaw, float width, Color brick) {
    constexpr float kEaves = 4.6f, kDepth = 9;
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        const float half = width / 2, rise = width * 0.3f;
        // The outline is extruded evenly both ways from its point, so half the depth back puts the
        // front at z = 0. A width of 10 gives a rise of 3 and a ridge at 7.6.
        model.Extrude(kForward * (-kDepth / 2),
                      {{-half, 0}, {half, 0}, {half, kEaves}, {0, kEaves + rise}, {-half, kEaves}}, kDepth, brick);
        arena.BackstopHouse(kForward * (-kDepth / 2), {width, kEaves, kDepth}, rise);
        model.MirrorX([&] {
            // The slab runs 0.05 past the middle, so it and its mirror image cross at the ridge
            // and leave no gap. Its shift of 0.3 along z makes the roof overhang the front by
            // 0.33.
            model.Beam({half + 0.3f, kEaves, 0.3f - kDepth / 2}, {-0.05f, kEaves + rise + 0.15f, 0.3f - kDepth / 2},
                       {kDepth + 0.06f, 0.25f}, kSlate);
        });
        model.Box({0, kEaves - 0.2f, 0.05f}, {width + 0.06f, 0.28f, 0.3f}, kTownCream);
        const auto pilaster = [&](float x) {
            model.Box({x, kEaves / 2 - 0.15f, 0}, {0.45f, kEaves - 0.3f, 0.26f}, brick.Shaded(0.86f));
            model.Box({x, 0.3f, 0}, {0.55f, 0.6f, 0.34f}, kTownStone);
        };
        // The loop adds a pilaster at the right of each bay, so the leftmost one is placed first.
        pilaster(0.3f - half);
        ForBays(width - 0.6f, 3.6f, [&](float x, float bay) {
            // Doors are 2.5 wide at most and leave 1.1 of the bay for the pilasters: a bay of 3
            // gets doors of 1.9.
            ArchedDoors(arena, x, {std::min(2.5f, bay - 1.1f), 3.6f}, kPaintTeal);
            pilaster(x + bay / 2);
        });
        ClockFace(arena, {0, kEaves + rise * 0.42f, 0}, rise * 0.3f);
        // The lantern on the ridge.
        model.Cylinder({0, kEaves + rise - 0.4f, -2}, 0.9f, 1.9f, kTownCream, 8);
        WallArch(model, {0, kEaves + rise + 0.4f, -1.08f}, {0.45f, 0.9f}, kWindowGlass);
        // The dome starts at 1.5 above the ridge, where the lantern's drum ends: that is 1.9 high
        // and starts 0.4 below the ridge, sunk into the roof.
        model.Lathe({0, kEaves + rise + 1.5f, -2}, {{1.2f, 0}, {0.9f, 0.7f}, {0.2f, 1.2f}, {0, 2.6f}}, kVerdigris, 8);
    });
}

void TownGate(Arena& arena, Vec2 spot, float yaw) {
    constexpr float kHeight = 10;
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        model.Box({0, kHeight / 2, -2}, {6, kHeight, 4}, Rgb(0xdccba8));
        // The low block passes through the tall one. It is 0.1 shallower, so their front and back
        // faces don't share a plane.
        model.Box({0, 2.5f, -2}, {10.2f, 5, 3.9f}, kTownStone);
        // One backstop for each block, since a single box as wide as the low block would also fill
        // the space beside the upper storeys. The rise of 4.6 matches the roof below.
        arena.BackstopHouse({0, 0, -2}, {6, kHeight, 4}, 4.6f);
        arena.BackstopBox({0, 0, -2}, {10.2f, 5, 3.9f});
        for (const float y : {5.0f, kHeight}) model.Box({0, y, -2}, {6.3f, 0.3f, 4.4f}, kTownCream);
        model.TaperedBox({0, kHeight, -2}, {6.5f, 4.6f}, {2.4f, 0}, 4.6f, kPaintRed);
        ArchedDoors(arena, 0, {3.4f, 4.3f}, kOak);
        ClockFace(arena, {0, 7.5f, 0}, 1.6f);
        TurningCog(arena, {0, kHeight + 5.2f, -2}, 0.8f, true);
        for (const float x : {-3.7f, 3.7f}) GateTurret(arena, x);
    });
}

} // namespace stillpoint::arenas
