/*
 * Builds the warehouses, sheds, girders and cranes of the harbour. Each public function works in a
 * frame at the given spot or between the given points, and composes shared parts: BoardedRoof
 * serves Warehouse and OpenShed, LatticeGirder and SlungCrate serve QuayCrane. Warehouse counts
 * from the middle of its front and reaches back into -z, while OpenShed is centred on its spot.
 * Roof heights follow from the plan width, so a wider building is also a taller one.
 */
#include "content/arenas/harbour/HarbourKit.h"

namespace stillpoint::arenas {
namespace {

/// Two slopes of boards with their ridge along z, in a frame at the eaves.
void BoardedRoof(Arena& arena, Vec2 plan, float rise, Color color) {
    const float half = plan.x / 2;
    arena.Model.MirrorX([&] {
        ForBays(plan.y + 0.5f, 1.1f, [&](float z, float width) {
            // The lower end continues the slope 0.3 past the wall. With a half width of 2.5 and a
            // rise of 2.25 it drops 0.27 for that, to y = -0.17, and the boards pass 0.1 above the
            // top of the wall.
            arena.Model.Beam({half + 0.3f, 0.1f - 0.3f * rise / half, z}, {0, rise + 0.1f, z}, {width, 0.12f},
                             arena.Vary(color));
        });
    });
    arena.Model.Box(kUp * (rise + 0.12f), {0.24f, 0.16f, plan.y + 0.6f}, color.Shaded(0.8f));
}

void LoftDoor(Arena& arena, float y, Color color) {
    MeshBuilder& flat = arena.Backdrop;
    WallPanel(flat, {0, y + 0.8f, 0.04f}, {1.4f, 1.7f}, kTownCream);
    flat.MirrorX([&] {
        WallPanel(flat, {0.29f, y + 0.78f, 0.06f}, {0.56f, 1.46f}, color);
        flat.At({{0.29f, y + 0.78f, 0.08f}, {0, 0, 18}}, [&] {
            WallPanel(flat, {}, {0.08f, 1.48f}, color.Shaded(1.3f));
        });
    });
    arena.Model.Box({0, y, 0.15f}, {1.6f, 0.1f, 0.4f}, kWalnut);
}

} // namespace

void Warehouse(Arena& arena, Vec2 spot, float yaw, Vec2 plan, int storeys, Color wall, Color doors) {
    // The gable rises 0.45 of the width, so a warehouse 5 wide has its ridge 2.25 above the eaves.
    // The wall profile, the backstop and the roof share these numbers and have to agree.
    const float half = plan.x / 2, eaves = kStoreyHeight * storeys + 0.3f, rise = plan.x * 0.45f;
    const Area ground{{-half, -plan.y}, {half, 0}};
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        model.Extrude(Raised(ground.Center()),
                      {{-half, 0}, {half, 0}, {half, eaves}, {0, eaves + rise}, {-half, eaves}}, plan.y, wall);
        arena.BackstopHouse(Raised(ground.Center()), Raised(plan, eaves), rise);
        arena.At(Raised(ground.Center(), eaves), 0,
                 [&] { BoardedRoof(arena, plan, rise, Mix(doors, kHarbourTar, 0.45f)); });
        RoundSides(arena, ground, [&](float length) {
            // The middle and height work out to a band from 0.35 below sea level to 0.35 above the
            // ground, so that a wall beside the water shows masonry down to it.
            arena.Backdrop.Box(kUp * (kSeaLevel / 2), {length, 0.7f - kSeaLevel, 0.04f}, kQuayStone.Shaded(0.85f));
            for (float y = 0.7f; y < eaves; y += 0.35f)
                WallPanel(arena.Backdrop, {0, y, 0.012f}, {length, 0.035f}, wall.Shaded(0.84f));
            for (const float x : {0.09f - length / 2, length / 2 - 0.09f})
                WallPanel(arena.Backdrop, {x, eaves / 2, 0.035f}, {0.18f, eaves}, kTownCream);
        });
        ArchedDoors(arena, 0, {1.9f, 2.1f}, doors);
        for (int storey = 0; storey < storeys; ++storey) {
            const float y = kStoreyHeight * storey;
            // The ground storey has the arched doors in this place, so loft doors start one storey
            // up.
            if (storey > 0) LoftDoor(arena, y + 0.4f, doors);
            for (const float side : {-1, 1}) {
                // Midway between the edge of the doors, 0.95 from the centre, and the corner of
                // the house: 1.725 for a front 5 wide.
                const Vec3 window{side * (half + 0.95f) / 2, y + 1.4f, 0.02f};
                HouseWindow(arena, window);
                arena.At(Vec2(0, -plan.y), 180, [&] { HouseWindow(arena, window, doors); });
                arena.At(Vec2(side * (half + 0.02f), -plan.y / 2), side * 90, [&] {
                    ForBays(plan.y, 2.4f, [&](float x, float) { HouseWindow(arena, {x, y + 1.4f, 0}); });
                });
            }
        }
        // Placed by the rise, to stay within the gable at any width. The rope is 0.9 of the rise
        // and the sack hangs 0.5 lower, which for a width of 5 is about 1.1 below the eaves and 1
        // in front of the wall.
        const Vec3 hoist{0, eaves + rise * 0.62f, 1};
        LifeRing(model, {0, eaves + rise * 0.28f, 0.06f});
        model.Box(hoist - kForward * 0.45f, {0.18f, 0.2f, 1.3f}, kWalnut);
        model.Tube(hoist, hoist - kUp * (rise * 0.9f), 0.02f, kHarbourRope, 3);
        SackLook(model, hoist - kUp * (rise * 0.9f + 0.5f));
    });
}

void OpenShed(Arena& arena, Vec2 spot, float yaw, Vec2 plan, Color roof) {
    constexpr float kEaves = 2.6f;
    const float half = plan.x / 2, rise = plan.x * 0.3f;
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        arena.Above(kEaves, [&] { BoardedRoof(arena, plan, rise, roof); });
        // One frame across the shed at depth z, repeated by ForPosts along its length. The rafters
        // run from the post tops to the ridge, and the struts from the middle of the tie beam meet
        // them halfway up.
        const auto truss = [&](float z) {
            model.Box({0, kEaves - 0.1f, z}, {plan.x, 0.18f, 0.14f}, kOak);
            model.Box({0, kEaves + rise / 2, z}, {0.14f, rise, 0.12f}, kOak);
            for (const float side : {-1, 1}) {
                const Vec3 foot{side * half, 0, z};
                model.Box(foot + kUp * (kEaves / 2), {0.2f, kEaves, 0.2f}, kOak);
                model.TaperedBox(foot, Vec2(0.36f), Vec2(0.28f), 0.35f, kQuayStone);
                model.Beam(foot + kUp * (kEaves - 0.8f), {side * (half - 0.7f), kEaves - 0.1f, z}, Vec2(0.1f), kOak);
                model.Beam({0, kEaves, z}, {side * half / 2, kEaves + rise / 2, z}, Vec2(0.1f), kOak);
                model.Beam(foot + kUp * kEaves, {0, kEaves + rise, z}, Vec2(0.16f), kTownCream);
                // The posts alone are solid here, so a shed can be walked through and gives cover
                // no wider than 0.24.
                arena.SolidBox(foot, {0.24f, kEaves, 0.24f});
            }
        };
        ForPosts(plan.y, 3.2f, truss);
    });
}

void LatticeGirder(MeshBuilder& model, Vec3 from, Vec3 to, float width, Color color) {
    const float length = Distance(from, to), half = width / 2;
    // The frame lies midway with forward along the girder, so one corner bar and one laced face,
    // repeated four times about that axis, make the whole. `from` and `to` must differ to give a
    // direction.
    model.At({(from + to) / 2.0f, ToEuler(LookRotation(to - from))}, [&] {
        model.Around(kForward, 4, [&] {
            model.Box({half, half, 0}, {0.11f, 0.11f, length}, color);
            // Flips after each bay, so that a diagonal starts on the edge where the last one ended
            // and the lacing runs on as a zigzag.
            float side = half;
            ForBays(length, width * 1.3f, [&](float z, float bay) {
                model.Tube({side, half, z - bay / 2}, {-side, half, z + bay / 2}, 0.04f, color.Shaded(0.88f), 3);
                side = -side;
            });
        });
    });
}

void SlungCrate(Arena& arena, Vec3 pulley, float drop) {
    arena.Model.Tube(pulley - kRight * 0.1f, pulley + kRight * 0.1f, 0.32f, kOldBrass, 10);
    arena.Model.Tube(pulley, pulley - kUp * drop, 0.03f, kHarbourTar, 4);
    // The pulley and its rope stay still and what hangs below the hook turns. The four slings end
    // 0.7 down, on the top of a crate 0.9 high whose foot is at -1.6.
    arena.Turning(pulley - kUp * drop, kUp, 12, [&](MeshBuilder& load) {
        load.Sphere({}, 0.14f, kPaintRed, 6);
        load.Around(kUp, 4, [&] { load.Tube({}, {0.5f, -0.7f, 0.5f}, 0.02f, kHarbourRope, 3); });
        CrateLook(load, kUp * -1.6f, {1.1f, 0.9f, 1.1f}, kPine);
    });
}

void QuayCrane(Arena& arena, Vec2 spot, float yaw, Color color) {
    constexpr Vec3 kTip{0, 8, 5.4f}, kBackstay{0, 5.4f, -0.9f};
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        model.Lathe({}, {{1.15f, 0}, {1.15f, 0.3f}, {1, 0.35f}, {0.85f, 1.5f}}, kQuayStone, 8);
        // One cylinder of radius 1 stands for the pedestal and the house above it, up to 3.4. The
        // jib and the load have no solid shape here.
        arena.SolidCylinder({}, 1, 3.4f);
        // Laid flat at 1.57, between the pedestal top at 1.5 and the house floor at 1.65, as the
        // ring the crane turns on.
        model.At({kUp * 1.57f, {90, 0, 0}}, [&] { CogLook(model, 1.15f, 18); });
        model.BevelBox({0, 2.5f, -0.25f}, {1.7f, 1.7f, 2.2f}, 0.08f, color);
        model.TaperedBox({0, 3.35f, -0.25f}, {2.1f, 2.6f}, {0.8f, 2.3f}, 0.35f, kHarbourTar);
        for (const float side : {-1, 1}) {
            arena.At(Vec2(side * 0.86f, -0.25f), side * 90, [&] {
                // The side frames are turned opposite ways, so x carries `side` to put both
                // windows toward the jib and both cogs toward the back.
                HouseWindow(arena, {-side * 0.55f, 2.6f, 0});
                TurningCog(arena, {side * 0.55f, 2.5f, 0.08f}, 0.6f, true, kHoopIron);
            });
            model.Beam({side * 0.6f, 3.4f, -0.6f}, kBackstay, Vec2(0.12f), color);
        }
        LatticeGirder(model, {0, 2.1f, 0.7f}, kTip, 0.55f, color);
        model.Pipe({{0, 3.4f, -1.3f}, kBackstay, kTip}, 0.03f, kHarbourTar, 3);
        // With the tip at 8 and a drop of 3 the foot of the crate hangs at 3.4, 5.4 out from the
        // pedestal.
        SlungCrate(arena, kTip, 3);
    });
}

} // namespace stillpoint::arenas
