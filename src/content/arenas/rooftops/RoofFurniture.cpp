/*
 * Makes the things that stand on a roof: brick blocks, chimneys, skylights, flues, tanks and
 * washing lines. BrickLedge is the base for ChimneyStack and Skylight, which get the solid of
 * their lower part from it. Still shapes go into the model, flat brickwork into the backdrop, and
 * moving parts are drawn by a callback given to Turning. Solids are simpler than what is drawn and
 * do not move, so a change of size has to be made in both.
 */
#include "content/arenas/rooftops/RoofKit.h"

namespace stillpoint::arenas {

void BrickLedge(Arena& arena, Area area, float height, Color brick) {
    constexpr float kCap = 0.09f, kFlashing = 0.1f, kCourse = 0.15f;
    const Area body = area.Grown(-0.05f);
    MeshBuilder& model = arena.Model;
    // The brick body is 0.05 inside the area on every side and ends under the cap, which has the
    // full size and so overhangs it.
    model.Box(Raised(area.Center(), (height - kCap) / 2), Raised(body.Size(), height - kCap), brick);
    model.TaperedBox(Raised(area.Center()), area.Size() + 0.06f, body.Size(), kFlashing, kRoofLead);
    model.BevelBox(Raised(area.Center(), height - kCap / 2), Raised(area.Size(), kCap), 0.02f, kRoofCoping);
    RoundSides(arena, body, [&](float length) {
        bool isShifted = false;
        for (float y = kFlashing + kCourse / 2; y < height - kCap - 0.05f; y += kCourse) {
            isShifted = !isShifted;
            // Bays are centred, so taking one brick's width off every other course moves its
            // joints by half a brick. A ledge 0.42 high has room for one course, at 0.175, as the
            // next would pass the limit of 0.28.
            ForBays(length - (isShifted ? 0.32f : 0), 0.32f, [&](float x, float width) {
                // Leaves out about 55 in 100 bricks, which then show as the plain body. The return
                // ends this bay only.
                if (arena.Chance.Value() < 0.55f) return;
                WallPanel(arena.Backdrop, {x, y, 0.012f}, {width - 0.03f, kCourse - 0.03f}, arena.Vary(brick, 0.17f));
            });
        }
    });
    // Takes the full area and height, cap included, so what lies on the ledge rests exactly at
    // `height`.
    arena.SolidBox(Raised(area.Center()), Raised(area.Size(), height));
}

void ChimneyStack(Arena& arena, Vec2 spot, float yaw, int pots, float height, Color brick) {
    constexpr Color kClays[] = {Rgb(0xbd8462), Rgb(0xcdb08a), Rgb(0xa8705a)};
    // Three pots give 1.8 by 0.8: 0.5 for each pot and a margin of 0.15 at either end.
    const Vec2 plan{0.5f * pots + 0.3f, 0.8f};
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        // Brings the only solid of the stack, so the pots above `height` can be passed through.
        BrickLedge(arena, AreaAt({}, plan), height, brick);
        model.Box(kUp * (height - 0.27f), Raised(plan, 0.1f), brick.Shaded(0.82f));
        ForBays(0.5f * pots, 0.5f, [&](float x, float) {
            const float tall = arena.Chance.Float(0.35f, 0.7f);
            model.Lathe({x, height, 0}, {{0.18f, 0}, {0.12f, tall - 0.1f}, {0.17f, tall - 0.08f}, {0.15f, tall}},
                        arena.Pick(kClays), 7);
            // Heights run from 0.35 to 0.7, so only the tallest pots get a hood, which sits on the
            // rim.
            if (tall > 0.6f) model.Cone({x, height + tall, 0}, 0.22f, 0, 0.18f, kRoofLead, 7);
        });
    });
}

void ChimneySmoke(Arena& arena, Vec3 mouth, float size) {
    arena.Turning(mouth, kUp, 14, [&](MeshBuilder& model) {
        for (float puff = 0; puff < 5; ++puff) {
            // The gaps widen on the way up: the puffs are at 0.15, 0.61, 1.19, 1.89 and 2.71
            // before scaling. Their sideways offsets are what makes the slow turn visible.
            const Vec3 center{0.22f * puff * std::sin(puff), 0.15f + puff * (0.4f + 0.06f * puff), 0.1f * puff};
            // Puffs grow from 0.14 to 0.38, and the fifth shrinks to 0.2 so that the plume tapers
            // off.
            const float radius = puff < 4 ? 0.14f + 0.08f * puff : 0.2f;
            model.Ellipsoid(center * size, Vec3(1.15f, 0.85f, 1.15f) * (radius * size), Glowing(Rgb(0xf0e8e0), 0.6f),
                            7);
        }
    });
}

void Skylight(Arena& arena, Vec2 spot, float yaw, Vec2 size) {
    constexpr float kKerb = 0.42f, kRise = 0.5f;
    arena.At(spot, yaw, [&] {
        MeshBuilder& model = arena.Model;
        const Vec2 half = size / 2.0f - 0.1f;
        BrickLedge(arena, AreaAt({}, size), kKerb, kRoofLead);
        // Narrows to nothing in x but keeps its length in z, which makes a ridge instead of a
        // pyramid. It is 0.1 inside the kerb all round.
        model.TaperedBox(kUp * kKerb, half * 2.0f, {0, 2 * half.y}, kRise, Paint(Rgb(0x86b0c4), 0.25f, 0.7f));
        const Vec3 ridge = kUp * (kKerb + kRise), eaves{half.x, kKerb, 0};
        model.Box(ridge, {0.09f, 0.09f, size.y - 0.1f}, kTownCream);
        const auto bar = [&](float z) {
            model.MirrorX([&] { model.Beam(eaves + kForward * z, ridge + kForward * z, Vec2(0.05f), kTownCream); });
        };
        model.MirrorZ([&] { model.Box({0, kKerb + kRise / 2, half.y}, {0.05f, kRise, 0.04f}, kTownCream); });
        ForPosts(2 * half.y, 0.55f, bar);
        const Vec3 end = kForward * half.y, across = kRight * (2 * half.x);
        // The ledge is solid only up to the kerb. This prism, from two ridge ends and four eaves
        // corners, adds the glass, so one slides off the slope instead of sinking into it.
        arena.SolidHull(
            {ridge - end, ridge + end, eaves - end, eaves + end, eaves - across - end, eaves - across + end});
    });
}

void SpinningCowl(Arena& arena, Vec2 spot, float height) {
    const Paint zinc = Shiny(Rgb(0x9aa6ad), 0.4f);
    arena.Model.Lathe(Raised(spot), {{0.3f, 0}, {0.17f, 0.16f}, {0.17f, height - 0.1f}, {0.22f, height}}, zinc, 8);
    arena.Model.Cylinder(Raised(spot, height / 2), 0.19f, 0.06f, kHoopIron, 8);
    arena.Turning(Raised(spot, height), kUp, 150, [&](MeshBuilder& cowl) {
        cowl.Cylinder({}, 0.13f, 0.3f, kHoopIron, 6);
        cowl.Cone(kUp * 0.3f, 0.3f, 0, 0.16f, kOldBrass, 8);
        cowl.Around(kUp, 8, [&] {
            // Each vane is moved out from the axis first and then turned 40 degrees, so it stands
            // aslant like a turbine's blade.
            cowl.At({{0.19f, 0.15f, 0}, {0, 40, 0}}, [&] { cowl.Box({}, {0.15f, 0.3f, 0.015f}, kOldBrass); });
        });
    });
    // The extra 0.3 covers the vanes up to the foot of the cap. A round solid can stay still while
    // the cowl turns.
    arena.SolidCylinder(Raised(spot), 0.2f, height + 0.3f);
}

void WindArrow(Arena& arena, Vec3 foot, float size) {
    arena.Model.Cone(foot, 0.04f * size, 0.015f * size, size, kTownIron, 4);
    arena.Model.Sphere(foot + kUp * (0.3f * size), 0.1f * size, kOldBrass, 6);
    arena.Turning(foot + kUp * (0.75f * size), kUp, 25, [&](MeshBuilder& arrow) {
        // The arrow is drawn at unit size and scaled as a whole, while the rod and ball multiply
        // by `size` themselves.
        arrow.At({.Scale = Vec3(size)}, [&] {
            arrow.Box({}, {0.9f, 0.04f, 0.02f}, kOldBrass);
            arrow.Extrude({}, {{0.35f, 0.12f}, {0.62f, 0}, {0.35f, -0.12f}}, 0.04f, kOldBrass);
            arrow.Extrude({}, {{-0.2f, 0}, {-0.6f, 0.18f}, {-0.5f, 0}, {-0.6f, -0.18f}}, 0.04f, kOldBrass);
        });
    });
}

void WashingLine(Arena& arena, Vec2 from, Vec2 to) {
    constexpr float kHeight = 2.35f;
    constexpr Color kLinen[] = {kTownCream, Rgb(0xa9c0cf), Rgb(0xdcb4a4), kTownCream, Rgb(0xd8c690)};
    // The outlines have their top edge at y = 0, because that is the point which is hung on the
    // line.
    const std::vector<Vec2> sheet{{-0.36f, 0}, {0.36f, 0}, {0.38f, -0.72f}, {0, -0.68f}, {-0.34f, -0.74f}};
    const std::vector<Vec2> shirt{{-0.2f, 0},     {0.2f, 0},       {0.4f, -0.18f},  {0.3f, -0.28f},  {0.19f, -0.2f},
                                  {0.2f, -0.56f}, {-0.2f, -0.56f}, {-0.19f, -0.2f}, {-0.3f, -0.28f}, {-0.4f, -0.18f}};
    const std::vector<Vec2> trousers{{-0.17f, 0}, {0.17f, 0},       {0.23f, -0.66f}, {0.06f, -0.66f},
                                     {0, -0.24f}, {-0.06f, -0.66f}, {-0.23f, -0.66f}};
    const std::vector<Vec2> washing[] = {sheet, shirt, trousers, shirt};
    arena.Along(from, to, [&](float length) {
        MeshBuilder& model = arena.Model;
        // A parabola that sags by 0.25 whatever the length: at a post x * x / (length * length) is
        // 0.25, giving 2.3, just on top of the crossbar, and in the middle it is 0, giving 2.05.
        const auto onLine = [&](float x) { return Vec3(x, kHeight - 0.3f + x * x / (length * length), 0); };
        for (const float x : {-length / 2, length / 2}) {
            model.Lathe({x, 0, 0}, {{0.16f, 0}, {0.05f, 0.14f}, {0.04f, kHeight}}, kWalnut, 5);
            model.Box({x, kHeight - 0.08f, 0}, {0.05f, 0.05f, 0.5f}, kWalnut);
            arena.SolidCylinder({x, 0, 0}, 0.06f, kHeight);
        }
        ForBays(length, 0.9f, [&](float x, float width) {
            model.Tube(onLine(x - width / 2), onLine(x + width / 2), 0.012f, kTownCream, 3);
            // The last angle is the slope of the parabola at x, so clothes hang square to the
            // line. With length 6 and x = 2.7 it is 5.4 / 36 = 0.15 radians, about 8.6 degrees.
            model.At({onLine(x), {arena.Chance.Float(5, 25), 0, Degrees(2 * x / (length * length))}},
                     [&] { model.Extrude({}, arena.Pick(washing), 0.015f, Glowing(arena.Pick(kLinen), 0.25f)); });
        });
    });
}

void WaterTank(Arena& arena, Vec2 spot, float radius, float height, Color staves) {
    constexpr int kStaves = 18;
    // The side of a regular polygon with 18 sides drawn round the circle, so neighbouring staves
    // meet without a gap. A radius of 0.9 gives about 0.317.
    const float width = 2 * radius * std::tan(kPi / kStaves);
    arena.At(spot, 0, [&] {
        MeshBuilder& model = arena.Model;
        model.Around(kUp, kStaves, [&] {
            WallPanel(model, {0, height / 2, radius}, {width, height}, arena.Vary(staves, 0.1f));
        });
        // The corners between staves lie at radius / cos(10 degrees), about 1.015 * radius, so the
        // hoops have to be a little wider than that.
        for (const float share : {0.0f, 0.25f, 0.55f, 0.85f})
            model.Cylinder(kUp * (share * height), radius * 1.02f + 0.02f, 0.04f * height, kHoopIron, kStaves);
        model.Lathe(kUp * height, {{radius * 1.14f, 0}, {radius * 1.14f, 0.06f}, {0.1f, radius * 0.65f}}, kVerdigris,
                    12);
        // Closes the hole of radius 0.1 that the lid leaves at its top.
        model.Sphere(kUp * (height + radius * 0.65f + 0.08f), 0.13f, kOldBrass, 6);
        arena.SolidCylinder({}, radius, height);
    });
}

} // namespace stillpoint::arenas
