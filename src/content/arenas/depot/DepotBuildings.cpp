/*
 * Builds the depot's night sky, skyline, lamps, warehouses and loading stages. Warehouses and
 * canopies are modelled around a local origin at the middle of their front or back edge, and
 * arena.At then places and turns them. DepotWarehouse assembles its walls and gables from the
 * local helpers, while YardLamp and StageCanopy both hang their lights with WorkLight. For lamps
 * and warehouses the collider is a separate call from the look, so a change of size has to be made
 * in both.
 */
#include "content/arenas/depot/DepotKit.h"
#include "content/arenas/kit/Outlines.h"

namespace stillpoint::arenas {
namespace {

constexpr float kGroundStorey = 3;

void FactoryChimney(Arena& arena, Vec2 spot, float height) {
    MeshBuilder& model = arena.Backdrop;
    model.Lathe(Raised(spot), {{1.3f, 0}, {0.75f, height - 1}, {1.05f, height - 0.6f}, {0.85f, height}}, kDepotBrick,
                8);
    model.Cylinder(Raised(spot, height - 3), 0.9f, 0.5f, kTownCream, 8);
    // The smoke drifts sideways with the square of the puff but rises evenly, which bends the
    // plume: the first puff is 0.35 across and 1.3 up, the fourth 5.6 across and 5.2 up.
    for (float puff = 1; puff <= 4; ++puff) {
        const Vec3 drift{0.35f * puff * puff, 1.3f * puff, 0};
        model.Sphere(Raised(spot, height) + drift, 0.45f + 0.3f * puff, Glowing(Rgb(0x5f6c9c), 0.7f), 6);
    }
}

/// One wall of a warehouse. Only a front has doors.
void WarehouseWall(Arena& arena, float width, int storeys, Color brick, bool isFront) {
    MeshBuilder& model = arena.Model;
    const float eaves = kGroundStorey + kStoreyHeight * static_cast<float>(storeys - 1);
    for (const float y : {kGroundStorey, eaves}) model.Box(kUp * y, {width + 0.1f, 0.2f, 0.3f}, kTownStone);
    model.Box(kUp * 0.2f, {width, 0.4f, 0.05f}, brick.Shaded(0.7f));
    BrickPatches(arena, {width, eaves}, brick);
    const auto pier = [&](float x) { model.Box({x, eaves / 2, 0}, {0.4f, eaves, 0.22f}, brick.Shaded(0.86f)); };
    // This pier closes the left end, and each bay adds the one on its right. The bays span the
    // width less one pier, so on a wall 10 wide the outermost piers are centred at -4.8 and 4.8,
    // flush with the ends.
    pier(0.2f - width / 2);
    int bay = 0;
    ForBays(width - 0.4f, 3, [&](float x, float pitch) {
        pier(x + pitch / 2);
        // On a front, the bays at index 0, 2, 4 and so on get doors and the others a window. The
        // side walls get windows throughout.
        if (isFront && bay++ % 2 == 0)
            ArchedDoors(arena, x, {1.7f, 2.5f}, kPaintTeal);
        else
            DepotWindow(arena, {x, 0.9f, 0}, {1.2f, 1.6f}, arena.Chance.Value() < 0.7f);
        // Rows start above the ground storey and stop below the eaves. With one storey the eaves
        // are at 3 and the first row would be at 3.5, so there are none.
        for (float y = kGroundStorey + 0.5f; y < eaves; y += kStoreyHeight) {
            for (const float side : {-0.6f, 0.6f})
                DepotWindow(arena, {x + side, y, 0}, {0.7f, 1.25f}, arena.Chance.Value() < 0.4f);
        }
    });
}

void WarehouseGable(Arena& arena, Vec3 foot, Vec2 size, Color brick, bool hasHoist) {
    MeshBuilder& model = arena.Model;
    const float half = size.x / 2, rise = 0.75f * half;
    // The collider is placed from `foot` directly because model.At below moves only the model.
    // `foot` is the middle of the front edge, hence the shift back by half the depth.
    arena.BackstopHouse(foot - kForward * (size.y / 2), {size.x, 0.01f, size.y}, rise);
    model.At({foot}, [&] {
        model.Extrude(kForward * (-size.y / 2), {{-half, 0}, {half, 0}, {0, rise}}, size.y, brick);
        model.MirrorX([&] {
            // Each slope runs 0.04 past the middle, so that the mirrored pair overlaps at the
            // ridge and leaves no gap.
            model.Beam({half, 0.05f, -size.y / 2}, {-0.04f, rise + 0.08f, -size.y / 2}, {size.y + 0.5f, 0.16f},
                       kDepotSlate);
        });
        WallDisc(model, {0, rise * 0.38f, 0.03f}, 0.46f, kTownStone);
        WallDisc(model, {0, rise * 0.38f, 0.06f}, 0.34f, Glowing(kTownLamplight, 0.6f));
        // The hoist comes last; whatever is added below this line appears only on gables that have
        // one.
        if (!hasHoist) return;
        model.Box({0, rise * 0.75f, 0.5f}, {0.14f, 0.16f, 1}, kWalnut);
        model.Tube({0, rise * 0.75f, 0.9f}, {0, -0.5f, 0.9f}, 0.018f, kSackcloth, 3);
        SackLook(model, {0, -1, 0.9f});
    });
}

} // namespace

void Moonlight(Arena& arena, Vec3 toMoon) {
    Environment& sky = arena.Sky;
    sky.Zenith = Rgb(0x111b42);
    sky.Horizon = Rgb(0x46558c);
    sky.Clouds = 0.3f;
    sky.CloudColor = Rgb(0x5a679c);
    sky.Stars = 1;
    // The moon takes the sun's place: its direction, light, disc and size all go into the sun's
    // settings.
    sky.ToSun = toMoon;
    sky.Sunlight = Rgb(0x7894cc);
    sky.SunDisc = Rgb(0xf2f4ff);
    sky.SunSize = 4.5f;
    sky.SkyLight = Rgb(0x7490c8);
    sky.GroundLight = Rgb(0x8488a8);
    sky.HazeStart = 22;
    sky.HazeEnd = 190;
}

void NightSkyline(Arena& arena, Area yard) {
    Outskirts(arena, yard.Grown(-3), Rgb(0x84848c), -0.03f);
    Skyline(arena, {.Around = yard.Grown(9), .Height = 7}, {.Lit = 0.4f});
    // The chimneys stand on corners 6 farther out than the area the skyline is built around.
    for (const Vec2& corner : yard.Grown(15).Outline()) FactoryChimney(arena, corner, arena.Chance.Float(15, 20));
}

void WorkLight(Arena& arena, Vec3 bulb, float radius) {
    constexpr float kCone = 1.7f;
    arena.Model.Lathe(bulb, {{0.34f, 0}, {0.12f, 0.16f}, {0.05f, 0.3f}}, kDepotIron, 8);
    arena.Model.Lathe(bulb, {{0, -0.15f}, {0.13f, -0.09f}, {0.15f, -0.02f}, {0.3f, -0.01f}}, Glowing(Rgb(0xffeec0)), 8);
    // The beam's alpha falls evenly from 0.17 at the bulb to 0 at 1.7 below it, so halfway down it
    // is 0.085.
    const auto fade = [&](Vec3 place, Paint paint) {
        return Glowing(paint.Tint.WithAlpha(0.17f * Clamp01(1 - (bulb.y - place.y) / kCone)));
    };
    arena.Halo.Repaint(fade, [&] {
        arena.Halo.At({bulb}, [&] {
            arena.Halo.Around(kUp, 8, [&] {
                // The eight panels meet edge to edge because each half width is its distance from
                // the axis times the tangent of 22.5 degrees: 1.1 gives 0.46 at the bottom and
                // 0.29 gives 0.12 at the top. Change a distance and its width together.
                arena.Halo.Quad({-0.46f, -kCone, 1.1f}, {0.46f, -kCone, 1.1f}, {0.12f, 0, 0.29f}, {-0.12f, 0, 0.29f},
                                kLampGlow);
            });
        });
    });
    arena.Light(bulb, kLampGlow, radius, 0.68f);
}

void YardLamp(Arena& arena, Vec2 spot, float yaw) {
    arena.At(spot, yaw, [&] {
        arena.Model.Lathe({}, {{0.17f, 0}, {0.13f, 0.6f}, {0.07f, 0.75f}, {0.05f, 3.3f}}, kDepotIron, 6);
        arena.Model.Pipe({{0, 3.3f, 0}, {0, 3.65f, 0.15f}, {0, 3.8f, 0.5f}, {0, 3.7f, 0.85f}, {0, 3.45f, 1}}, 0.04f,
                         kDepotIron, 5);
        arena.SolidCylinder({}, 0.11f, 3.3f);
        // The shade reaches 0.3 above the bulb, to 3.5, and so covers the end of the arm at 3.45.
        WorkLight(arena, {0, 3.2f, 1});
    });
}

void DepotWarehouse(Arena& arena, Vec2 spot, float yaw, Vec2 size, int storeys, Color brick) {
    // Must agree with the eaves in WarehouseWall, or the walls' trim and windows would no longer
    // fit the box and the gables.
    const float eaves = kGroundStorey + kStoreyHeight * static_cast<float>(storeys - 1);
    arena.At(spot, yaw, [&] {
        arena.Model.Box({0, eaves / 2, -size.y / 2}, {size.x, eaves, size.y}, brick);
        arena.BackstopBox({0, 0, -size.y / 2}, {size.x, eaves, size.y});
        WarehouseWall(arena, size.x, storeys, brick, true);
        for (const float side : {-1.0f, 1.0f}) {
            // Turned by 90 degrees either way, a side wall faces outward and takes the depth as
            // its width. The drop of 0.02 keeps its stone bands from lying level with the front's
            // where they cross at the corners.
            arena.At(Vec3(side * size.x / 2, -0.02f, -size.y / 2), side * 90,
                     [&] { WarehouseWall(arena, size.y, storeys, brick, false); });
        }
        ForBays(size.x, 5, [&](float x, float width) {
            WarehouseGable(arena, {x, eaves, 0}, {width, size.y}, brick, storeys > 1);
        });
    });
}

void DepotWindow(Arena& arena, Vec3 base, Vec2 size, bool isLit) {
    MeshBuilder& flat = arena.Backdrop;
    // Frame, pane and bars sit at 0.035, 0.055 and 0.075 from the wall so that each shows in front
    // of the last. The frame is 0.2 larger and starts 0.1 lower, which leaves a border of 0.1 all
    // round.
    WallArch(flat, base + Vec3(0, -0.1f, 0.035f), size + 0.2f, kTownStone);
    WallArch(flat, base + kForward * 0.055f, size,
             isLit ? Glowing(arena.Vary(Rgb(0xf5c878)), 0.9f) : Glowing(Rgb(0x3a4a7c), 0.7f));
    // The height where the arch begins, as its radius is half the width: a window of 1.2 by 1.6
    // springs at 1, with crossbars at 0.5 and 1.
    const float spring = size.y - size.x / 2;
    WallPanel(flat, base + Vec3(0, size.y / 2, 0.075f), {0.05f, size.y}, kTownIron);
    for (const float y : {spring / 2, spring}) WallPanel(flat, base + Vec3(0, y, 0.075f), {size.x, 0.05f}, kTownIron);
}

void LoadingStage(Arena& arena, Area area, float height) {
    Platform(arena, area, height, kDepotDeck, kDepotStone);
    RoundSides(arena, area, [&](float length) {
        ForBays(length, 1.05f, [&](float x, float) {
            // The fenders run from the ground to 0.08 below the deck.
            arena.Model.Box({x, height / 2 - 0.04f, 0}, {0.18f, height - 0.08f, 0.16f}, kWalnut);
        });
        arena.Model.Box(kUp * (height - 0.24f), {length - 0.1f, 0.14f, 0.08f}, kOak);
    });
}

void StageCanopy(Arena& arena, Vec2 spot, float yaw, Vec3 size) {
    constexpr float kRise = 0.6f;
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        model.Beam({0, size.y + kRise, 0}, {0, size.y, size.z}, {size.x, 0.07f}, Rgb(0x9a9488));
        ForBays(size.x, 0.3f, [&](float x, float width) {
            const float half = width * 0.46f;
            model.At({{x, size.y, size.z + 0.02f}}, [&] {
                // Each tooth is flat, and mirroring it across its own plane gives it a face on
                // either side.
                model.MirrorZ([&] {
                    model.Face(
                        {{-half, -0.22f, 0}, {0, -0.36f, 0}, {half, -0.22f, 0}, {half, 0.08f, 0}, {-half, 0.08f, 0}},
                        kTownCream);
                });
            });
        });
        ForBays(size.x, 2, [&](float x, float) {
            model.Beam({x, size.y + kRise - 0.1f, 0}, {x, size.y - 0.1f, size.z}, {0.08f, 0.12f}, kDepotIron);
            model.Beam({x, size.y - 0.7f, 0}, {x, size.y + kRise / 2 - 0.1f, size.z / 2}, Vec2(0.07f), kDepotIron);
        });
        // At four fifths of the reach the roof is 0.12 above `size.y`, and the top of a shade is
        // 0.1 above it, so the lamps hang right under the roof.
        ForBays(size.x, 4.4f, [&](float x, float) { WorkLight(arena, {x, size.y - 0.2f, size.z * 0.8f}, 5); });
    });
}

} // namespace stillpoint::arenas
