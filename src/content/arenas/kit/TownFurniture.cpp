/*
 * Builds street furniture for a town arena: clocks, lamps, walls, fences, trees, benches and
 * strings of pennants. Most pieces open a local frame with arena.At or arena.Along and draw inside
 * it, with x running along the piece, y up and z out of its front. What is drawn and what is solid
 * are separate: meshes go to Model, Backdrop or Halo, and the pieces that need a solid register a
 * simpler shape beside them. A change to a drawn size therefore needs the same change in the
 * solid.
 */
#include "content/arenas/kit/Town.h"

namespace stillpoint::arenas {
namespace {

// The hand is drawn one unit long, with its tip at y = 1 and a tail 0.25 behind the pivot, then
// scaled by `length`. `angle` is just the starting position; Turning supplies the motion.
void ClockHand(Arena& arena, Vec3 pivot, float length, float angle, float degreesPerSecond) {
    arena.Turning(pivot, kForward, degreesPerSecond, [&](MeshBuilder& hand) {
        hand.At({.Angles = {0, 0, angle}, .Scale = Vec3(length)}, [&] {
            hand.Quad({0, -0.25f, 0}, {0.085f, 0.12f, 0}, {0, 1, 0}, {-0.085f, 0.12f, 0}, kTownIron);
        });
    });
}

} // namespace

void ClockFace(Arena& arena, Vec3 center, float radius) {
    MeshBuilder& model = arena.Backdrop;
    // Inside this frame the face has radius 1, so the sizes below are fractions of `radius`. Parts
    // are stacked along z (cream disc 0.05, marks 0.07, hub 0.14) so that none lies in another's
    // plane.
    model.At({.Position = center, .Scale = Vec3(radius)}, [&] {
        // Lathe profiles are pairs of radius and height around y. The quarter turn about x lays
        // that axis along z, so the brass rim faces out of the wall.
        model.At({.Angles = {90, 0, 0}}, [&] {
            model.Lathe({}, {{1.12f, 0}, {1.08f, 0.14f}, {1, 0.14f}, {0.97f, 0.03f}}, Shiny(kTownBrass, 0.6f), 20);
        });
        WallDisc(model, kForward * 0.05f, 0.99f, Glowing(kTownCream, 0.55f), 20);
        model.Around(kForward, 12, [&] { WallPanel(model, {0, 0.8f, 0.07f}, {0.05f, 0.18f}, kTownIron); });
        // The quarter marks run from 0.64 to 0.9 of the radius and cover the smaller hour marks
        // there, which run from 0.71 to 0.89.
        model.Around(kForward, 4, [&] { WallPanel(model, {0, 0.77f, 0.07f}, {0.1f, 0.26f}, kTownIron); });
        WallDisc(model, kForward * 0.14f, 0.08f, Shiny(kTownBrass), 8);
    });
    // The hands are added outside the scaled frame, so they multiply by `radius` themselves. Their
    // depths, 0.09 and 0.115, keep them apart from each other and between the marks and the hub.
    // At 24 against 2 degrees a second the long hand makes twelve turns to the short one's one, as
    // on a real clock.
    ClockHand(arena, center + kForward * (radius * 0.09f), radius * 0.55f, -55, 2);
    ClockHand(arena, center + kForward * (radius * 0.115f), radius * 0.82f, 60, 24);
}

void StreetLamp(Arena& arena, Vec2 spot, bool isLit) {
    constexpr float kPost = 2.3f;
    arena.At(spot, 0, [&] {
        MeshBuilder& model = arena.Model;
        model.Lathe({}, {{0.16f, 0}, {0.11f, 0.45f}, {0.05f, 0.6f}, {0.04f, kPost - 0.1f}, {0.11f, kPost}}, kTownIron,
                    6);
        model.TaperedBox(kUp * kPost, Vec2(0.18f), Vec2(0.32f), 0.36f, Glowing(kTownLamplight, isLit ? 1 : 0.45f));
        model.TaperedBox(kUp * (kPost + 0.36f), Vec2(0.44f), Vec2(0), 0.26f, kTownIron);
        model.Box(kUp * (kPost - 0.25f), {0.5f, 0.04f, 0.04f}, kTownBrass);
        // Registered before the early return below, so an unlit lamp still has its solid post. An
        // unlit lamp goes without the light and the halo, and its glass glows at 0.45 instead of
        // 1.
        arena.SolidCylinder({}, 0.09f, kPost);
        if (!isLit) return;
        arena.Light(kUp * kPost, kLampGlow, 6);
        arena.Halo.Sphere(kUp * (kPost + 0.18f), 0.34f, Glowing(kLampGlow.WithAlpha(0.09f)), 8);
    });
}

void DimLamp(Arena& arena, Vec2 spot) {
    StreetLamp(arena, spot);
    // StreetLamp's frame has closed by now, so this light is placed from `spot` itself and raised
    // by hand.
    arena.Light(Raised(spot, 2.4f), kTownLamplight, 5, 0.35f);
}

void StoneWall(Arena& arena, Vec2 from, Vec2 to, float height, Color color) {
    constexpr float kThickness = 0.4f;
    arena.Along(from, to, [&](float length) {
        MeshBuilder& model = arena.Model;
        // The body stops 0.1 short of the top and the coping fills the rest: at height 1 the body
        // spans 0 to 0.9 and the coping 0.9 to 1. The solid below covers the full height but not
        // the coping's extra width or the piers.
        model.Box(kUp * (height / 2 - 0.05f), {length, height - 0.1f, kThickness}, color);
        model.Box(kUp * (height - 0.05f), {length, 0.1f, kThickness + 0.12f}, color.Shaded(1.12f));
        arena.SolidBox({}, {length, height, kThickness});
        const auto pier = [&](float x) {
            model.Box({x, height / 2 + 0.06f, 0}, {0.56f, height + 0.12f, 0.56f}, color.Shaded(0.94f));
            model.TaperedBox({x, height + 0.12f, 0}, Vec2(0.7f), Vec2(0.2f), 0.2f, color.Shaded(1.12f));
        };
        ForPosts(length, 4, pier);
        // A stone picked out here and there suggests all the others.
        arena.Backdrop.MirrorZ([&] {
            // Rows stop early enough to stay under the coping. A stone reaches 0.12 above its
            // centre, so its top stays below height - 0.13. At height 1 this gives rows at 0.2 and
            // 0.52.
            for (float y = 0.2f; y < height - 0.25f; y += 0.32f) {
                ForBays(length, 1.5f, [&](float x, float width) {
                    // A shift of up to 0.3 of the bay plus half a stone, 0.18, makes 0.48, so a
                    // stone stays within its own bay and can't overlap its neighbour.
                    const Vec3 center{x + arena.Chance.Float(-0.3f, 0.3f) * width, y, kThickness / 2 + 0.015f};
                    WallPanel(arena.Backdrop, center, {width * 0.36f, 0.24f}, arena.Vary(color.Shaded(0.93f), 0.12f));
                });
            }
        });
    });
}

// Adds drawing only: unlike StoneWall and PicketFence, it registers no solid.
void IronRailing(Arena& arena, Vec2 from, Vec2 to, float height, Color color) {
    arena.Along(from, to, [&](float length) {
        MeshBuilder& model = arena.Model;
        for (const float y : {0.14f, height * 0.8f}) model.Box(kUp * y, {length, 0.045f, 0.06f}, color);
        ForBays(length, 0.33f, [&](float x, float) { model.Cone({x, 0, 0}, 0.03f, 0.016f, height, color, 3); });
        const auto post = [&](float x) {
            model.Box({x, height / 2, 0}, {0.09f, height, 0.09f}, color);
            model.TaperedBox({x, height, 0}, Vec2(0.14f), Vec2(0), 0.14f, Shiny(kTownBrass, 0.5f));
        };
        ForPosts(length, 2.6f, post);
    });
}

// Draws along x around the middle of whatever frame the caller has open. `height` has to exceed
// 0.22, the height of the bulge, for the profile to keep rising.
void Balusters(MeshBuilder& model, float length, float height, Color color) {
    ForBays(length, 0.42f, [&](float x, float) {
        model.Lathe({x, 0, 0}, {{0.04f, 0.08f}, {0.1f, 0.22f}, {0.04f, height}}, color, 4);
    });
}

void PicketFence(Arena& arena, Vec2 from, Vec2 to, float height, Color color) {
    arena.Along(from, to, [&](float length) {
        MeshBuilder& model = arena.Model;
        for (const float y : {0.25f, 0.7f}) model.Box(kUp * (y * height), {length, 0.07f, 0.08f}, color.Shaded(0.8f));
        ForBays(length, 0.26f, [&](float x, float width) {
            // Each picket fills 0.84 of its bay, which leaves a gap of about 0.04 in a bay of
            // 0.26. Its shoulders sit 0.1 below the point, so `height` must be more than that.
            const float left = x - width * 0.42f, right = x + width * 0.42f, shoulder = height - 0.1f;
            const Color paint = arena.Vary(color);
            // A picket is a single flat face, so it is mirrored to show from behind too. The paint
            // is picked outside the mirror, which gives both sides the same shade.
            model.MirrorZ([&] {
                model.Face({{left, 0, 0}, {right, 0, 0}, {right, shoulder, 0}, {x, height, 0}, {left, shoulder, 0}},
                           paint);
            });
        });
        arena.SolidBox({}, {length, height, 0.1f});
    });
}

void TownTree(Arena& arena, Vec2 spot, float size, Color leaves) {
    constexpr Color kBark = Rgb(0x7a5c44);
    // Each crown is a centre in x, y and z with its radius in w.
    constexpr Vec4 kCrowns[] = {
        {0, 3.1f, 0, 1.1f}, {0.75f, 2.45f, 0.2f, 0.8f}, {-0.6f, 2.5f, 0.45f, 0.75f}, {-0.15f, 2.4f, -0.7f, 0.8f}};
    arena.At(spot, arena.Chance.Float(0, 360), [&] {
        MeshBuilder& model = arena.Model;
        model.At({.Scale = Vec3(size)}, [&] {
            model.Lathe({}, {{0.26f, 0}, {0.16f, 0.3f}, {0.11f, 2.4f}}, kBark, 6);
            model.TaperedTube({0, 1.3f, 0}, {0.7f, 2.2f, 0.2f}, 0.08f, 0.05f, kBark, 4);
            for (const Vec4& crown : kCrowns)
                model.Ellipsoid(Vec3(crown), Vec3(1, 0.85f, 1) * crown.w, Glowing(arena.Vary(leaves, 0.1f), 0.12f), 7);
        });
        // This is outside the scaled model frame, so the trunk's radius and height are multiplied
        // by `size` here.
        arena.SolidCylinder({}, 0.17f * size, 2.4f * size);
    });
}

void ParkBench(Arena& arena, Vec2 spot, float yaw) {
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        for (const float z : {-0.08f, 0.12f}) model.Box({0, 0.38f, z}, {1.5f, 0.04f, 0.17f}, arena.Vary(kOak));
        for (const float y : {0.53f, 0.69f}) model.Box({0, y, -0.19f}, {1.5f, 0.12f, 0.04f}, arena.Vary(kOak));
        model.MirrorX([&] {
            model.Box({0.62f, 0.38f, -0.23f}, {0.06f, 0.76f, 0.05f}, kTownIron);
            model.Box({0.62f, 0.18f, 0.15f}, {0.06f, 0.36f, 0.05f}, kTownIron);
            model.Box({0.62f, 0.33f, -0.04f}, {0.05f, 0.05f, 0.36f}, kTownIron);
        });
        // Two solids follow the bench's shape: a low one for the seat and a thin, taller one for
        // the back. A single box 0.75 high would also fill the space above the seat.
        arena.SolidBox({}, {1.5f, 0.4f, 0.46f});
        arena.SolidBox({0, 0, -0.2f}, {1.5f, 0.75f, 0.08f});
    });
}

void Bunting(Arena& arena, Vec3 from, Vec3 to) {
    constexpr Color kPennants[] = {Rgb(0xc9806a), kTownCream, Rgb(0x6f9f9a), Rgb(0xd8b56a)};
    // The count is rounded so that the pennants divide the string evenly: 4.4 long gives 8. Below
    // half a spacing it rounds to 0, and the loop then draws nothing, so `onString` is not called
    // and nothing is divided by 0.
    const float length = Distance(from, to), count = std::round(length / 0.55f);
    const auto onString = [&](float step) {
        const float t = step / count;
        // The sag is a parabola that is zero at both ends and deepest in the middle, at 0.055 of
        // the length: 0.55 for a string 10 long.
        return Lerp(from, to, t) - kUp * (length * 0.22f * t * (1 - t));
    };
    // Draws the triangle in both windings, so it faces both ways.
    const auto bothSides = [&](Vec3 a, Vec3 b, Vec3 c, Paint paint) {
        arena.Model.Triangle(a, b, c, paint);
        arena.Model.Triangle(c, b, a, paint);
    };
    for (int i = 0; i < count; ++i) {
        bothSides(onString(i), onString(i + 1), onString(i + 1) + kUp * 0.03f, kTownIron);
        // A pennant hangs from 0.15 to 0.85 of its step, which leaves a gap between neighbours.
        // Its top corners use the same curve as the cord, so they stay on it.
        bothSides(onString(i + 0.15f), onString(i + 0.85f), onString(i + 0.5f) - kUp * 0.42f,
                  Glowing(kPennants[i % std::size(kPennants)], 0.3f));
    }
}

} // namespace stillpoint::arenas
