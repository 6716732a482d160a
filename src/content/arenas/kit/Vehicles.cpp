/*
 * Builds carts, wagons and a tram as meshes with plain collision boxes. A builder that takes a
 * spot and a yaw first enters a frame there, and all that it calls then works in local
 * coordinates, with z along the vehicle and y 0 on the ground. The wagon and the dray share a deck
 * that brings its own collision and ramp. The handcarts share a bed that is only a look, so their
 * builders add the solid box themselves.
 */
#include "content/arenas/kit/Vehicles.h"

#include "content/arenas/kit/Ground.h"
#include "content/arenas/kit/Town.h"

namespace stillpoint::arenas {
namespace {

/// Runs `add` in a frame on the right-hand side of a body, facing out, and again on the left.
void OnFlanks(MeshBuilder& model, float width, const std::function<void()>& add) {
    model.MirrorX([&] { model.At({{width / 2, 0, 0}, {0, 90, 0}}, add); });
}

/// A planked deck whose panelled sides reach down to `sill`, and its ramp.
void WagonDeck(Arena& arena, Vec3 size, float sill, Color color) {
    MeshBuilder& model = arena.Model;
    const Vec2 half{size.x / 2, size.z / 2};
    // The body stops 0.03 under the deck height, so that its top does not lie in the plane of the
    // planks. A height of 1 over a sill of 0.5 gives a side of 0.47 with its middle at 0.735. The
    // panels are 0.16 shorter than the side, so the height must exceed the sill by more than 0.19.
    const float side = size.y - 0.03f - sill, middle = sill + side / 2;
    model.Box(kUp * middle, {size.x, side, size.z}, color);
    Pave(arena, {-half, half}, size.y, {.Piece = {size.x, 0.3f}, .Main = kPine.Shaded(0.9f)});
    OnFlanks(model, size.x, [&] {
        // In a flank's frame x runs along the wagon, which is why the trim takes its length from
        // size.z.
        model.Box(kUp * size.y, {size.z + 0.06f, 0.1f, 0.09f}, color.Shaded(0.75f));
        ForBays(size.z, 0.9f, [&](float x, float bay) {
            WallPanel(model, {x, middle - 0.02f, 0.015f}, {bay - 0.16f, side - 0.16f}, Mix(color, kTownCream, 0.3f));
        });
    });
    // The -z end alone gets this rail, because the ramp joins the deck at the other end.
    model.Box({0, size.y, -half.y}, {size.x - 0.1f, 0.09f, 0.09f}, color.Shaded(0.75f));
    arena.SolidBox({}, size);

    // The ramp runs 2.1 for each 1 of height, about 25 degrees, so a deck 1 high needs 2.1 of
    // clear floor beyond its +z end.
    const Vec3 head{half.x - 0.1f, size.y, half.y}, foot{head.x, 0, half.y + 2.1f * size.y};
    Ramp(arena, {0, foot.z}, {0, head.z}, 2 * head.x, size.y, Rgb(0xa08668));
    model.MirrorX([&] {
        model.Beam(head, foot, {0.08f, 0.14f}, color.Shaded(0.85f));
        // The shares count from the head, so the posts are 97, 67 and 37 percent of the deck
        // height. Each is centred at half its own height and so reaches the floor.
        for (const float share : {0.03f, 0.33f, 0.63f}) {
            const Vec3 top = Lerp(head, foot, share);
            model.Box({top.x, top.y / 2, top.z}, {0.05f, top.y, 0.1f}, kWalnut);
        }
    });
}

// `wheel` is both the height of the hub and its radius, which keeps the rim on the ground. The one
// pair of wheels sits behind the middle, and legs at the +z corners, where the handles jut out,
// prop up the other end. Adds no collision.
void CartBed(Arena& arena, Vec3 size, float wheel, Color color) {
    MeshBuilder& model = arena.Model;
    model.Box(kUp * (size.y - 0.07f), {size.x, 0.14f, size.z}, kPine);
    model.MirrorX([&] {
        model.Box({size.x / 2, size.y - 0.06f, 0}, {0.06f, 0.2f, size.z + 0.06f}, color);
        SpokedWheel(model, {size.x / 2 + 0.08f, wheel, -size.z * 0.15f}, wheel, color);
        const Vec3 corner{size.x / 2 - 0.1f, size.y - 0.1f, size.z / 2 - 0.1f};
        model.Beam(corner, corner + Vec3(0, 0.08f, 0.6f), Vec2(0.05f), kOak);
        model.Beam(corner, Flat(corner), Vec2(0.06f), kOak);
    });
    model.MirrorZ([&] { model.Box({0, size.y - 0.06f, size.z / 2}, {size.x - 0.06f, 0.18f, 0.05f}, color); });
}

} // namespace

void RailWheels(MeshBuilder& model, float width, float length) {
    constexpr float kRadius = 0.3f;
    // The frame spans 0.18 to 0.54 and so reaches 0.04 into a body that starts at 0.5, leaving no
    // slit.
    model.Box(kUp * 0.36f, {width - 0.5f, 0.36f, length - 0.4f}, kTownIron.Shaded(0.8f));
    model.MirrorZ([&] {
        const float z = length * 0.3f;
        model.MirrorX([&] { model.Tube({0.56f, kRadius, z}, {width / 2 - 0.1f, kRadius, z}, kRadius, kTownIron, 10); });
        // OnFlanks mirrors in x by itself, so it stays outside the MirrorX above; inside it, the
        // discs would be drawn twice. Its x runs against the body's z, hence -z for the same axle.
        // This flank lies 0.015 beyond the wheel's outer face.
        OnFlanks(model, width - 0.17f, [&] {
            WallDisc(model, {-z, kRadius, 0}, 0.21f, kPaintRed, 10);
            WallDisc(model, {-z, kRadius, 0.015f}, 0.08f, kOldBrass, 6);
        });
    });
}

void SpokedWheel(MeshBuilder& model, Vec3 hub, float radius, Color color) {
    // Rolled so that local up is the axle. Only the two directions across the axle are scaled, so
    // radii below are shares of `radius` while thicknesses stay in real units: a radius of 0.44
    // still gives a rim 0.07 thick.
    model.At({hub, {0, 0, 90}, Vec3(radius, 1, radius)}, [&] {
        model.Lathe({}, {{0.8f, -0.035f}, {1, -0.035f}, {1, 0.035f}, {0.8f, 0.035f}, {0.8f, -0.035f}},
                    color.Shaded(0.8f), 12);
        // Three bars through the hub, a third of a turn apart, make six spokes. They end at 0.85,
        // inside the rim that begins at 0.8.
        model.Around(kUp, 3, [&] { model.Box({}, {1.7f, 0.035f, 0.09f}, kPine); });
        model.Cylinder(kUp * -0.06f, 0.2f, 0.12f, kOldBrass, 5);
    });
}

void WindingKeyLook(MeshBuilder& key) {
    key.Cylinder({}, 0.06f, 0.6f, kOldBrass, 6);
    key.MirrorX([&] {
        key.At({{0.27f, 0.62f, 0}, {90, 0, 0}}, [&] { key.Torus({}, 0.22f, 0.06f, kOldBrass, 8, 4); });
    });
}

void TramCar(Arena& arena, Vec2 spot, float yaw, Color livery) {
    constexpr float kWidth = 1.9f, kLength = 5, kCorner = 0.4f;
    constexpr float kX = kWidth / 2, kZ = kLength / 2;
    const std::vector<Vec2> plan{{kCorner - kX, -kZ}, {-kX, kCorner - kZ}, {-kX, kZ - kCorner}, {kCorner - kX, kZ},
                                 {kX - kCorner, kZ},  {kX, kZ - kCorner},  {kX, kCorner - kZ},  {kX - kCorner, -kZ}};
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        RailWheels(model, kWidth, kLength);
        model.ExtrudeUp(kUp * 0.42f, plan, 0.7f, livery);
        model.ExtrudeUp(kUp * 1.12f, plan, 0.95f, kTownCream);
        // Both scales come to an overhang of 0.05, from 0.95 at the side and 2.5 at the end. The
        // brass strip spans 1.08 to 1.15 and so covers the seam at 1.12.
        model.At({.Scale = {1.05f, 1, 1.02f}}, [&] {
            model.ExtrudeUp(kUp * 1.08f, plan, 0.07f, kOldBrass);
            model.ExtrudeUp(kUp * 2.05f, plan, 0.2f, livery.Shaded(0.75f), 0.07f);
        });
        model.BevelBox(kUp * 2.32f, {1.1f, 0.3f, 3.4f}, 0.08f, kTownCream);
        // The key that winds it.
        arena.Turning(kUp * 2.45f, kUp, 30, WindingKeyLook);
        for (std::size_t i = 0; i < plan.size(); ++i) {
            // The edge is given from its end to its start, because the direction decides which
            // side faces out and the panels must lie 0.015 outside the wall. The modulo closes the
            // plan.
            arena.Along(plan[(i + 1) % plan.size()], plan[i], [&](float length) {
                ForBays(length, 0.8f, [&](float x, float bay) {
                    WallPanel(model, {x, 1.58f, 0.015f}, {bay - 0.14f, 0.64f}, Shiny(kWindowGlass, 0.5f));
                    WallPanel(model, {x, 0.76f, 0.015f}, {bay - 0.16f, 0.4f}, livery.Shaded(1.15f));
                });
            });
        }
        model.MirrorZ([&] {
            model.Tube({0, 0.8f, kZ}, {0, 0.8f, kZ + 0.1f}, 0.16f, kOldBrass);
            WallDisc(model, {0, 0.8f, kZ + 0.115f}, 0.11f, Glowing(kTownLamplight), 8);
            model.Box({0, 0.36f, kZ}, {1.3f, 0.11f, 0.24f}, kTownIron);
        });
        // One box up to the roof's top at 2.25, which squares off the cut corners.
        arena.SolidBox({}, {kWidth, 2.25f, kLength});
    });
}

void RailWagon(Arena& arena, Vec2 spot, float yaw, Vec3 size, Color color) {
    arena.At(spot, yaw, [&] {
        RailWheels(arena.Model, size.x, size.z);
        // The sill of 0.5 is the underside that RailWheels is made for.
        WagonDeck(arena, size, 0.5f, color);
        arena.Model.MirrorX([&] {
            arena.Model.TaperedTube({0.6f, 0.66f, -size.z / 2}, {0.6f, 0.66f, -size.z / 2 - 0.2f}, 0.06f, 0.13f,
                                    kOldBrass);
        });
    });
}

void Dray(Arena& arena, Vec2 spot, float yaw, Vec3 size, Color color) {
    constexpr float kWheel = 0.44f;
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        WagonDeck(arena, size, 0.48f, color);
        model.MirrorZ([&] {
            model.Box({0, kWheel - 0.02f, size.z * 0.3f}, {size.x + 0.1f, 0.12f, 0.12f}, kTownIron);
            model.MirrorX([&] { SpokedWheel(model, {size.x / 2 + 0.09f, kWheel, size.z * 0.3f}, kWheel, kWalnut); });
        });
    });
}

void Barrow(Arena& arena, Vec2 spot, float yaw, float height, Color color) {
    arena.At(spot, yaw, [&] {
        const Vec3 size{1.05f, height, 1.4f};
        // The wheels grow with the bed: a height of 0.5 gives a radius of 0.26.
        CartBed(arena, size, height * 0.52f, color);
        arena.SolidBox({}, size);
    });
}

void HayCart(Arena& arena, Vec2 spot, float yaw) {
    constexpr Color kHay = Rgb(0xd2b56e);
    constexpr Vec3 kBale{1.15f, 0.42f, 0.62f};
    arena.At(spot, yaw, [&] {
        CartBed(arena, {1.25f, 0.55f, 2}, 0.46f, kPaintGreen);
        for (const Vec2& place : {Vec2(-1, 0), Vec2(0, 0), Vec2(1, 0), Vec2(-0.5f, 1), Vec2(0.5f, 1)}) {
            // place.x counts bales along the cart and place.y counts layers, so the upper two
            // straddle the joints of the lower three. The lowest center, 0.76, is half a bale
            // above the bed at 0.55.
            const Vec3 center{0, 0.76f + place.y * kBale.y, place.x * 0.64f};
            arena.Model.BevelBox(center, kBale, 0.07f, arena.Vary(kHay));
            arena.Model.MirrorX([&] { arena.Model.Box(center + kRight * 0.3f, {0.03f, 0.43f, 0.63f}, kOak); });
        }
        arena.SolidBox({}, {1.3f, 1.35f, 2});
    });
}

} // namespace stillpoint::arenas
