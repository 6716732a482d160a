/*
 * Assembles street furniture from simple solids. Most pieces open a frame at their spot with
 * arena.At and then work in local coordinates, with the ground at y = 0 and the front toward +z.
 * Larger forms go to arena.Model and small or flat details to arena.Backdrop, and a few plain
 * boxes or cylinders stand in for the shape as colliders. Two-sided pieces draw one side and
 * repeat it after a half turn. The numbers of one piece depend on each other, so a changed height
 * or radius usually has to be followed through its other parts and its collider.
 */
#include "content/arenas/kit/StreetFurniture.h"

#include "content/arenas/kit/Town.h"

namespace stillpoint::arenas {
namespace {

/// Eight triangles that pass for a fruit or a flower head.
void Bud(MeshBuilder& model, Vec3 center, float radius, Paint paint) {
    // The first and last points lie on the axis, so both bands of the four-sided lathe shrink to
    // four triangles. The widest ring is 1.15 times `radius`.
    model.Lathe(center, {{0, -radius}, {radius * 1.15f, 0}, {0, radius * 0.85f}}, paint, 4);
}

void ProduceTray(Arena& arena, Vec3 base) {
    constexpr Color kProduce[] = {Rgb(0xb8604c), Rgb(0x8fa35a), Rgb(0xd39a4e), Rgb(0x85678f), Rgb(0xd6c06a)};
    const Color fruit = arena.Pick(kProduce);
    arena.Backdrop.Box(base + kUp * 0.05f, {0.58f, 0.1f, 0.7f}, kPine);
    // A dark sheet 0.012 above the top of the tray, which shows as shadow between the fruit.
    arena.Backdrop.Tile(base + kUp * 0.112f, {0.5f, 0.62f}, fruit.Shaded(0.6f));
    // The widest part of a fruit is 0.11 * 1.15 = 0.1265 from its middle, so the two columns at
    // 0.13 just clear each other.
    for (const float x : {-0.13f, 0.13f}) {
        for (const float z : {-0.2f, 0.0f, 0.2f})
            Bud(arena.Backdrop, base + Vec3(x, 0.15f, z), 0.11f, arena.Vary(fruit, 0.1f));
    }
}

} // namespace

void MarketStall(Arena& arena, Vec2 spot, float yaw, Color cloth) {
    constexpr Vec3 kCounter{2.2f, 0.58f, 1};
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        model.Box(kUp * (kCounter.y / 2), kCounter - Vec3(0.1f, 0.02f, 0.1f), kOak);
        model.Box(kUp * (kCounter.y - 0.02f), {kCounter.x, 0.05f, kCounter.z}, kPine);
        // The collider is 0.7 high, enough for the counter and the trays on it, though the fruit
        // stands a little higher.
        arena.SolidBox({}, kCounter + kUp * 0.12f);
        ForBays(2, 0.66f, [&](float x, float) { ProduceTray(arena, {x, kCounter.y, 0}); });
        for (const float side : {0, 180}) {
            arena.At(Vec2(0), side, [&] {
                // Both awnings hang from the line over the middle of the stall, so together they
                // form a ridge.
                StripedAwning(arena, kUp * 2.3f, {2.5f, 0.45f, 0.9f}, cloth);
                // At z = 0.46 the cloth is at 2.3 - 0.45 * 0.46 / 0.9 = 2.07, and the posts end at
                // 2.06, just beneath it. Move one and the other must follow.
                model.MirrorX([&] { model.Box({1.06f, 1.03f, 0.46f}, {0.06f, 2.06f, 0.06f}, kWalnut); });
                ForBays(2, 0.5f, [&](float x, float) {
                    // The counter's body ends at z = 0.45, so these cloths hang 0.015 in front of
                    // it.
                    WallPanel(arena.Backdrop, {x, 0.3f, 0.465f}, {0.4f, 0.38f}, cloth);
                });
            });
        }
    });
}

void PosterColumn(Arena& arena, Vec2 spot) {
    constexpr Color kInks[] = {kPaintRed, kPaintBlue, kPaintOchre, kPaintTeal};
    constexpr Color kPaint = Rgb(0x46675f);
    arena.At(spot, 0, [&] {
        MeshBuilder& model = arena.Model;
        model.Lathe({},
                    {{0.62f, 0},
                     {0.62f, 0.25f},
                     {0.54f, 0.32f},
                     {0.54f, 1.9f},
                     {0.76f, 2.05f},
                     {0.5f, 2.3f},
                     {0.12f, 2.5f},
                     {0, 2.9f}},
                    kPaint, 8);
        MeshBuilder& flat = arena.Backdrop;
        flat.Around(kUp, 8, [&] {
            const Color ink = arena.Pick(kInks);
            // A poster is 0.95 high, so these limits keep it between about 0.48 and 1.78, on the
            // straight part of the column from 0.32 to 1.9.
            const float y = arena.Chance.Float(0.95f, 1.3f);
            WallPanel(flat, {0, y, 0.545f}, {0.38f, 0.95f}, Mix(kTownCream, ink, 0.2f));
            // The random number of sides changes the picture itself, from a triangle to nearly a
            // circle.
            WallDisc(flat, {0, y + 0.18f, 0.56f}, 0.15f, ink, arena.Chance.Int(3, 9));
            // The same number sets how far down a line of print is and how much it narrows: widths
            // of 0.28 and 0.14.
            for (const float line : {0.14f, 0.28f}) WallPanel(flat, {0, y - line, 0.56f}, {0.42f - line, 0.06f}, ink);
        });
        arena.SolidCylinder({}, 0.56f, 2.3f);
    });
}

void PostClock(Arena& arena, Vec2 spot, float yaw) {
    constexpr float kDial = 3;
    arena.At(spot, yaw, [&] {
        // The post ends at 2.55 while the drum's lowest point is 3 - 0.52 = 2.48, so the two
        // overlap and no gap shows.
        arena.Model.Lathe({}, {{0.24f, 0}, {0.18f, 0.6f}, {0.08f, 0.8f}, {0.06f, 2.3f}, {0.2f, 2.55f}}, kTownIron, 8);
        arena.Model.Tube({0, kDial, -0.14f}, {0, kDial, 0.14f}, 0.52f, kTownIron, 12);
        arena.Model.Cone(kUp * (kDial + 0.48f), 0.12f, 0, 0.4f, kOldBrass, 6);
        // The dials sit on the two ends of the drum, at 0.14 from its middle; a change to the
        // drum's depth must be made here as well.
        for (const float side : {0, 180}) arena.At(Vec2(0), side, [&] { ClockFace(arena, {0, kDial, 0.14f}, 0.43f); });
        arena.SolidCylinder({}, 0.15f, kDial);
    });
}

void FlowerTrough(Arena& arena, Vec2 spot, float yaw, float length) {
    constexpr Color kPetals[] = {Rgb(0xe3b7b0), kTownCream, Rgb(0xe0c579)};
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        model.TaperedBox({}, {length - 0.15f, 0.6f}, {length, 0.72f}, 0.45f, kTownStone);
        model.Box(kUp * 0.48f, {length + 0.1f, 0.09f, 0.82f}, kTownStone.Shaded(1.12f));
        // Picked once, before the bays, so that a trough has flowers of one colour while its
        // shrubs vary.
        const Color petals = arena.Pick(kPetals);
        // At the usual length of 1.8 this gives round(1.7 / 0.6) = 3 shrubs.
        ForBays(length - 0.1f, 0.6f, [&](float x, float) {
            model.Ellipsoid({x, 0.68f, 0}, {0.42f, arena.Chance.Float(0.3f, 0.4f), 0.37f},
                            arena.Vary(kPaintGreen, 0.1f), 6);
            for (const float z : {-0.28f, 0.28f})
                Bud(arena.Backdrop, {x + arena.Chance.Float(-0.15f, 0.15f), 0.83f, z}, 0.06f, petals);
        });
        arena.SolidBox({}, {length, 0.95f, 0.75f});
    });
}

void StonePlinth(Arena& arena, Vec2 spot, float radius, float height) {
    arena.Model.Cylinder(Raised(spot), radius - 0.05f, height - 0.07f, kPaintTeal, 12);
    arena.Model.Cylinder(Raised(spot), radius + 0.03f, 0.06f, kTownStone, 12);
    // The cap starts 0.07 below `height` and is 0.07 thick, so its top is level with the top of
    // the collider.
    arena.Model.Cylinder(Raised(spot, height - 0.07f), radius, 0.07f, kTownStone.Shaded(1.15f), 12, 0.02f);
    arena.SolidCylinder(Raised(spot), radius, height);
}

void TownFountain(Arena& arena, Vec2 spot, float radius) {
    constexpr Paint kWater{Rgb(0x74aab4), 0.25f, 0.6f};
    arena.At(spot, 0, [&] {
        MeshBuilder& model = arena.Model;
        model.Lathe({},
                    {{radius, 0},
                     {radius - 0.06f, 0.4f},
                     {radius + 0.06f, 0.44f},
                     {radius + 0.06f, 0.55f},
                     {radius - 0.25f, 0.55f},
                     {radius - 0.25f, 0.3f}},
                    kTownStone, 10);
        // The water is 0.05 wider than the inside of the basin, so its edge is hidden in the
        // stone.
        model.Cone(kUp * 0.42f, radius - 0.2f, 0, 0.01f, kWater, 10);
        model.Lathe(
            {},
            {{0.5f, 0.3f}, {0.22f, 0.8f}, {0.2f, 1.25f}, {0.85f, 1.55f}, {0.85f, 1.65f}, {0.16f, 1.6f}, {0.1f, 2.2f}},
            kTownStone.Shaded(1.1f), 8);
        model.Sphere(kUp * 2.35f, 0.22f, kOldBrass, 8);
        model.Around(kUp, 4, [&] {
            // The jets come down on the water's level, 0.42, at 1.25 from the middle. The basin's
            // inner wall is at radius - 0.25, so the fountain needs a radius above 1.5 to catch
            // them.
            model.Pipe({{0, 1.6f, 0.8f}, {0, 1.5f, 1.02f}, {0, 1.1f, 1.18f}, {0, 0.42f, 1.25f}}, 0.03f,
                       Glowing(Rgb(0xc4e2e4), 0.5f), 3);
        });
        arena.SolidCylinder({}, radius, 0.55f);
        arena.SolidCylinder({}, 0.25f, 2.3f);
    });
}

void StripedCanopy(MeshBuilder& model, Vec3 base, float radius, float height, Color color, int stripes) {
    // `radius` reaches the middle of a side, not a corner. With 8 stripes a side is 2 * tan(22.5°)
    // = 0.83 radii wide, which is what lets neighbours meet. An even number of stripes is needed
    // for the colours to alternate all the way round.
    const float half = std::tan(kPi / stripes);
    int stripe = 0;
    model.At({base}, [&] {
        model.Around(kUp, stripes, [&] {
            const Paint cloth = Glowing(stripe++ % 2 ? kTownCream : color, 0.2f);
            const Vec3 left{-half * radius, 0, radius}, right{half * radius, 0, radius}, hem = kUp * (-0.07f * radius);
            model.Triangle(left, right, kUp * height, cloth);
            // The same triangle wound the other way, so the cloth is also seen from below. The hem
            // gets only its outer face.
            model.Triangle(right, left, kUp * height, cloth);
            model.Face({left + hem, kForward * radius + hem * 1.8f, right + hem, right, left}, cloth);
        });
    });
}

void ParasolTable(Arena& arena, Vec2 spot, Color cloth) {
    arena.At(spot, arena.Chance.Float(0, 180), [&] {
        MeshBuilder& model = arena.Model;
        // The pole's tip at 2.3 is the peak of the canopy, 1.85 + 0.45.
        model.Lathe({}, {{0.25f, 0}, {0.03f, 0.12f}, {0.025f, 2.3f}}, kTownIron, 5);
        model.Cylinder(kUp * 0.55f, 0.5f, 0.05f, kTownCream, 10);
        model.MirrorX([&] {
            model.Lathe({0.75f, 0, 0}, {{0.16f, 0}, {0.05f, 0.26f}, {0.19f, 0.3f}, {0.19f, 0.36f}}, kOak, 6);
        });
        StripedCanopy(model, kUp * 1.85f, 1.15f, 0.45f, cloth, 8);
        // As wide and as high as the table top; the stools are at 0.75, outside it.
        arena.SolidCylinder({}, 0.5f, 0.6f);
    });
}

} // namespace stillpoint::arenas
