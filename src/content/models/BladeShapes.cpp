/*
 * Models the blades, the pipe, the thrown weapons and the candies in one common space: the fist is
 * at the origin and the weapon points along +z. Most start from a shared handle or stick, then add
 * parts further along z. Details are set off by overlap: a part that should show through another
 * is made slightly thicker, so that it comes out on both faces.
 */
#include "content/models/WeaponShapes.h"

namespace stillpoint::models {
namespace {

/// From behind the fist to just before it.
void WrappedHandle(MeshBuilder& m, float radius, Paint core, Paint wrap) {
    m.Tube({0, 0, -0.08f}, {0, 0, 0.08f}, radius, core);
    // Wraps at z -0.06, -0.03, 0, 0.03 and 0.06, each 0.016 wide, leave 0.014 of the core bare
    // between them.
    for (int turn = -2; turn <= 2; ++turn) Disc(m, {0, 0, 0.03f * turn}, radius * 1.18f, 0.016f, wrap);
}

/// Two-edged and flat, with a ridge: a profile of (half width, z).
void RidgedBlade(MeshBuilder& m, std::vector<Vec2> profile, Paint paint) {
    // The inner turn is applied first and brings the square section's corners onto x and y; the
    // squash then flattens it. A half width of 0.036 gives a ridge 0.036 * 0.32 = 0.0115 high.
    m.At({.Scale = {1, 0.32f, 1}}, [&] {
        m.At({.Angles = {0, 0, 45}}, [&] { LatheAlongZ(m, {}, profile, paint, 4); });
    });
}

/// Six-sided cells, each (x, z) in cell widths, on a stick.
void Honeycomb(MeshBuilder& m, const std::vector<Vec2>& cells, float radius, Paint wall, Paint filling, Paint bow) {
    m.Tube({0, 0, -0.08f}, {0, 0, 0.17f}, 0.011f, kCream, 6);
    m.MirrorX([&] { m.TaperedTube({0, 0, 0.09f}, {0.05f, 0, 0.08f}, 0.008f, 0.024f, bow, 4); });
    for (const Vec2& cell : cells) {
        // Columns are 1.5 radii apart and rows 1.732, the square root of 3. Cells meet edge to
        // edge if neighbouring columns differ by half a row: at radius 0.045, a step of (1, 0.5)
        // is (0.0675, 0.039), which is 0.078 long, the same as a whole row.
        const Vec3 base = Vec3(0, 0, 0.22f) + Vec3(cell.x * 1.5f, 0, cell.y * 1.732f) * radius;
        m.Cylinder(base - kUp * 0.018f, radius, 0.036f, wall, 6, 0.005f);
        // Narrower than the wall but 0.01 thicker, so the filling stands out 0.005 above and
        // below.
        m.Cylinder(base - kUp * 0.023f, radius * 0.7f, 0.046f, filling, 6, 0.005f);
    }
}

} // namespace

void Machete(MeshBuilder& m) {
    WrappedHandle(m, 0.021f, kLeather, kRed);
    m.Sphere({0, 0, -0.09f}, 0.03f, kBrass, 6);
    m.BevelBox({0, -0.008f, 0.088f}, {0.04f, 0.115f, 0.02f}, 0.008f, kBrass);
    m.ExtrudeSide({},
                  {{0.09f, 0.026f},
                   {0.42f, 0.03f},
                   {0.58f, 0.06f},
                   {0.555f, -0.02f},
                   {0.47f, -0.072f},
                   {0.3f, -0.056f},
                   {0.09f, -0.036f}},
                  0.016f, {Rgb(0xf2f7fa), 0.3f, 0.5f}, 0.008f);
    // A darker face over the bright blade, 0.002 proud on either side. It overlaps the back by
    // 0.003 but stops short of the lower edge, where the bright strip is left as the cutting edge.
    m.ExtrudeSide({},
                  {{0.09f, 0.029f},
                   {0.42f, 0.033f},
                   {0.545f, 0.056f},
                   {0.52f, -0.002f},
                   {0.46f, -0.04f},
                   {0.3f, -0.028f},
                   {0.09f, -0.014f}},
                  0.02f, {Rgb(0x93a9bf), 0.15f, 0.5f});
    for (const float z : {0.13f, 0.17f, 0.46f}) m.Tube({-0.013f, 0.006f, z}, {0.013f, 0.006f, z}, 0.009f, kBrass, 6);
}

void IronPipe(MeshBuilder& m) {
    constexpr Paint kPipe = {Rgb(0x7f93ad), 0.15f, 0.5f};
    WrappedHandle(m, 0.024f, kPipe, kYellow);
    m.Pipe({{0, 0, -0.1f}, {0, 0, 0.46f}, {0, -0.015f, 0.505f}, {0, -0.05f, 0.53f}, {0, -0.1f, 0.535f}}, 0.024f, kPipe,
           8);
    for (const float z : {-0.1f, 0.12f, 0.44f}) Disc(m, {0, 0, z}, 0.036f, 0.036f, kCopper, 6);
    m.Tube({0, -0.085f, 0.535f}, {0, -0.12f, 0.535f}, 0.04f, kCopper);
    // A stopcock.
    m.Sphere({0, 0, 0.34f}, 0.04f, kBrass, 8);
    m.Tube({0, 0, 0.34f}, {0, 0.075f, 0.34f}, 0.01f, kBrass, 6);
    // Around turns about the origin of the current frame, so the frame is first moved to the
    // wheel's hub. Spokes 0.046 long, centred at 0.023, then reach from hub to rim.
    m.At({{0, 0.072f, 0.34f}}, [&] {
        m.Torus({}, 0.046f, 0.01f, kRed, 10, 4);
        m.Around(kUp, 3, [&] { m.Box({0, 0, 0.023f}, {0.01f, 0.01f, 0.046f}, kRed); });
    });
}

// A clock's minute hand, cut from light.
void LightSword(MeshBuilder& m) {
    WrappedHandle(m, 0.021f, kInk, kBrass);
    m.Sphere({0, 0, -0.095f}, 0.027f, Glowing(Rgb(0xffd45e)), 6);
    // The cog and the disc face along z as built; the quarter turn makes them face sideways, like
    // the flat of the hand.
    m.At({{0, 0, 0.125f}, {0, 90, 0}}, [&] {
        Cog(m, {}, 0.07f, 0.026f, kBrass, 10);
        Disc(m, {}, 0.036f, 0.038f, Glowing(Rgb(0xfff3c4)), 10);
    });
    const auto hand = [&](float girth, float width, Color color) {
        std::vector<Vec2> outline{{0.17f, 0.026f}, {0.44f, 0.02f}, {0.5f, 0.062f}, {0.56f + 0.12f * girth, 0}};
        // Adds the lower half by walking back over the first three points. The tip, at index 3,
        // lies on the axis and is left out, so four points become seven.
        for (int i = 2; i >= 0; --i) outline.emplace_back(outline[i].x, -outline[i].y);
        // Girth narrows the hand but leaves its start at z 0.17. The tip was shortened above: 0.68
        // for girth 1, 0.626 for 0.55.
        for (Vec2& corner : outline) corner.y *= girth;
        m.ExtrudeSide({}, outline, width, Glowing(color));
    };
    hand(1, 0.014f, Rgb(0xffa928));
    // The pale core is slimmer but thicker, 0.022 against 0.014, so it shows on both faces with an
    // amber border.
    hand(0.55f, 0.022f, Rgb(0xfffbe0));
}

void Dart(MeshBuilder& m) {
    m.Tube({0, 0, -0.14f}, {0, 0, 0.09f}, 0.01f, kCream, 6);
    LatheAlongZ(m, {}, {{0.01f, 0.06f}, {0.027f, 0.1f}, {0.029f, 0.17f}, {0.01f, 0.22f}}, kBrass);
    for (const float z : {0.115f, 0.155f}) Disc(m, {0, 0, z}, 0.031f, 0.016f, kRed);
    m.TaperedTube({0, 0, 0.21f}, {0, 0, 0.32f}, 0.009f, 0, kSteel, 6);
    for (int fin = 0; fin < 4; ++fin) {
        m.At({.Angles = {0, 0, 45 + 90.0f * fin}}, [&] {
            // Fins at 45, 135, 225 and 315 degrees alternate in colour, so opposite fins match.
            m.ExtrudeSide({}, {{-0.05f, 0}, {-0.12f, 0.065f}, {-0.18f, 0.07f}, {-0.15f, 0}}, 0.006f,
                          fin % 2 ? kYellow : kRed);
        });
    }
}

void Dagger(MeshBuilder& m) {
    constexpr Paint kJewel = Glowing(Rgb(0xff3d6e), 0.6f);
    WrappedHandle(m, 0.018f, kBrass, Enamel(0x2f6fe0));
    m.Sphere({0, 0, -0.095f}, 0.028f, kBrass, 6);
    m.MirrorX([&] {
        m.Pipe({{0, 0, 0.085f}, {0.05f, 0, 0.085f}, {0.075f, 0, 0.11f}}, 0.012f, kBrass);
        m.Sphere({0.077f, 0, 0.114f}, 0.018f, kBrass, 6);
    });
    m.Sphere({0, 0, 0.088f}, 0.024f, kJewel, 6);
    RidgedBlade(m, {{0.036f, 0.09f}, {0.032f, 0.27f}, {0, 0.37f}}, {Rgb(0xe4edf5), 0.2f, 0.5f});
}

void Kunai(MeshBuilder& m) {
    WrappedHandle(m, 0.015f, kIron, Enamel(0xff8a2b));
    m.Torus({0, 0, -0.112f}, 0.032f, 0.01f, kBrass, 10, 4);
    Disc(m, {0, 0, 0.085f}, 0.022f, 0.02f, kBrass);
    RidgedBlade(m, {{0.016f, 0.09f}, {0.062f, 0.165f}, {0, 0.35f}}, {Rgb(0x62b5c4), 0.2f, 0.5f});
}

// Cut like an escapement wheel.
void Shuriken(MeshBuilder& m) {
    // Moves the wheel ahead of the fist. The arm that points back ends at 0.15 - 0.155 = -0.005,
    // right at the grip.
    m.At({{0, 0, 0.15f}}, [&] {
        m.Around(kUp, 5, [&] {
            m.ExtrudeUp({0, -0.007f, 0},
                        {{-0.035f, -0.02f}, {-0.045f, -0.08f}, {0, -0.155f}, {0.012f, -0.085f}, {0.045f, -0.03f}},
                        0.014f, {Rgb(0xdce8f2), 0.2f, 0.5f}, 0.006f);
        });
        m.Cylinder({0, -0.011f, 0}, 0.06f, 0.022f, Enamel(0x8a4fe0), 10, 0.005f);
        m.At({.Angles = {90, 0, 0}}, [&] { Cog(m, {}, 0.04f, 0.03f, kBrass); });
    });
}

void HoneyCandy(MeshBuilder& m) {
    // The fewer the cells, the larger their radius, from seven at 0.045 to three at 0.068, which
    // keeps the four candy heads between about 0.2 and 0.24 long.
    Honeycomb(m, {{0, 0}, {0, 1}, {0, -1}, {1, 0.5f}, {1, -0.5f}, {-1, 0.5f}, {-1, -0.5f}}, 0.045f, Enamel(0xe58a17),
              Enamel(0xffd64a), kRed);
}

void RoseCandy(MeshBuilder& m) {
    Honeycomb(m, {{0, -0.75f}, {0, 0.25f}, {1, -0.25f}, {-1, -0.25f}, {1, 0.75f}, {-1, 0.75f}}, 0.05f, Enamel(0xec4a84),
              Enamel(0xffc2d6), kYellow);
}

void MintCandy(MeshBuilder& m) {
    Honeycomb(m, {{0, -0.4f}, {0, 0.6f}, {1, 0.1f}, {-1, 0.1f}}, 0.058f, Enamel(0x1cb88c), Enamel(0xc4f7d8),
              Enamel(0xff7fae));
}

void CocoaCandy(MeshBuilder& m) {
    // Columns at -0.5 and 0.5 straddle the stick yet are still one whole column apart, so the
    // cells close up.
    Honeycomb(m, {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0}}, 0.068f, Enamel(0x8a4626), Enamel(0xffb347), kTeal);
}

} // namespace stillpoint::models
