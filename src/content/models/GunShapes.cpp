/*
 * Builds the guns, each in one function that adds simple solids to the MeshBuilder it is given.
 * Every gun starts with GripAndTrigger, so the origin lies inside the grip, the barrel runs along
 * +z and y is up; Rifle and Shotgun add Stock behind. Side outlines are written as {z, y} and
 * lathe profiles as {radius, z}. Parts are sunk into one another rather than joined, so moving one
 * can open a gap.
 */
#include "content/models/WeaponShapes.h"

namespace stillpoint::models {
namespace {

// The grip ends at y = 0.075. A gun's body has to reach down to about 0.065, as each one here
// does, to cover that end.
void GripAndTrigger(MeshBuilder& m, Paint paint) {
    m.ExtrudeSide({}, {{-0.045f, -0.075f}, {0.02f, -0.075f}, {0.035f, 0.075f}, {-0.03f, 0.075f}}, 0.046f, paint, 0.01f);
    m.BevelBox({0, -0.08f, -0.013f}, {0.054f, 0.022f, 0.078f}, 0.008f, kBrass);
    m.Pipe({{0, 0.07f, 0.105f}, {0, 0.025f, 0.1f}, {0, 0.005f, 0.07f}, {0, 0.005f, 0.02f}}, 0.007f, kBrass, 4);
    m.Beam({0, 0.07f, 0.055f}, {0, 0.03f, 0.066f}, {0.01f, 0.01f}, kSteel);
}

/// Runs `add` in a frame on each flank, with z pointing outward.
void OnFlanks(MeshBuilder& m, Vec3 right, const std::function<void()>& add) {
    // Yaw 90 turns z to +x and the frame's x to -z, so whatever `add` puts at a greater x lands
    // further back along the gun.
    m.MirrorX([&] { m.At({right, {0, 90, 0}}, add); });
}

// The front end is at z = -0.04 and needs a body that reaches further back to hide it. Both bodies
// used with it start at -0.05.
void Stock(MeshBuilder& m, Paint paint) {
    m.ExtrudeSide({}, {{-0.04f, 0.125f}, {-0.04f, 0.07f}, {-0.24f, -0.02f}, {-0.24f, 0.105f}}, 0.05f, paint, 0.012f);
    m.BevelBox({0, 0.042f, -0.245f}, {0.056f, 0.135f, 0.02f}, 0.008f, kBrass);
}

} // namespace

// A tin revolver with a fat brass drum.
void Pistol(MeshBuilder& m) {
    GripAndTrigger(m, kCream);
    m.ExtrudeSide({}, {{-0.05f, 0.065f}, {0.15f, 0.065f}, {0.15f, 0.155f}, {-0.01f, 0.155f}, {-0.05f, 0.115f}}, 0.052f,
                  kRed, 0.01f);
    LatheAlongZ(m, {0, 0.108f, 0}, {{0.036f, 0.02f}, {0.05f, 0.032f}, {0.05f, 0.108f}, {0.036f, 0.12f}}, kBrass);
    m.At({{0, 0.108f, 0}}, [&] {
        // The cartridges lie 0.042 from the axis with a radius of 0.011, so they reach 0.053 and
        // stand 0.003 out of the drum, whose radius is 0.05.
        m.Around(kForward, 6, [&] { m.Tube({0, 0.042f, 0.04f}, {0, 0.042f, 0.1f}, 0.011f, kCopper, 4); });
    });
    m.Tube({0, 0.122f, 0.14f}, {0, 0.122f, 0.29f}, 0.025f, kSteel);
    m.Tube({0, 0.085f, 0.14f}, {0, 0.085f, 0.24f}, 0.012f, kIron, 6);
    LatheAlongZ(m, {0, 0.122f, 0}, {{0.026f, 0.27f}, {0.036f, 0.285f}, {0.036f, 0.315f}}, kBrass);
    Disc(m, {0, 0.122f, 0.315f}, 0.021f, 0.004f, kInk);
    m.TaperedBox({0, 0.15f, 0.295f}, {0.012f, 0.035f}, {0.008f, 0.012f}, 0.03f, kRed);
    m.Beam({0, 0.125f, -0.03f}, {0, 0.165f, -0.06f}, {0.016f, 0.016f}, kSteel, 0.004f);
}

// Each layer is thicker than the last, from 0.006 to 0.012, so the print shows on both faces and
// no two surfaces share a plane.
void Banknote(MeshBuilder& m) {
    m.Box({}, {0.11f, 0.006f, 0.21f}, Enamel(0x4fc46a));
    m.Box({}, {0.088f, 0.008f, 0.186f}, Enamel(0xc9f2b8));
    m.Cylinder({0, -0.006f, 0}, 0.032f, 0.012f, Enamel(0x2c9a52), 8);
    m.MirrorZ([&] { m.Box({0, 0, 0.068f}, {0.06f, 0.011f, 0.012f}, Enamel(0x2c9a52)); });
}

// A little printing press: notes go from the stack through the rollers.
void BanknoteGun(MeshBuilder& m) {
    constexpr Paint kCase = Enamel(0x7a4fd6);
    GripAndTrigger(m, kYellow);
    m.ExtrudeSide({}, {{-0.05f, 0.065f}, {0.25f, 0.065f}, {0.25f, 0.135f}, {-0.02f, 0.135f}, {-0.05f, 0.11f}}, 0.12f,
                  kCase, 0.014f);
    for (int note = 0; note < 4; ++note)
        m.At({{0, 0.14f + 0.008f * note, 0.09f}, {0, note % 2 ? 4.0f : -5.0f, 0}, Vec3(0.85f)}, [&] { Banknote(m); });
    m.Box({0, 0.15f, 0.04f}, {0.108f, 0.046f, 0.022f}, kBrass);
    // With a radius of 0.025 the rollers leave a slit from y = 0.107 to 0.109, and the note below
    // passes through it at 0.108.
    for (const float y : {0.082f, 0.134f}) m.Tube({-0.068f, y, 0.26f}, {0.068f, y, 0.26f}, 0.025f, kBrass);
    m.At({{0, 0.108f, 0.27f}, {}, Vec3(0.85f)}, [&] { Banknote(m); });
    OnFlanks(m, {0.063f, 0.1f, 0.19f}, [&] {
        Cog(m, {}, 0.042f, 0.012f, kBrass);
        // The centres are 0.066 apart and the radii add up to 0.072, so the teeth reach into each
        // other.
        Cog(m, {0.066f, -0.004f, 0}, 0.03f, 0.012f, kSteel, 6);
    });
}

// Spring-driven, with a drum magazine and its own small key.
void Rifle(MeshBuilder& m) {
    GripAndTrigger(m, kWood);
    Stock(m, kWood);
    m.BevelBox({0, 0.108f, 0.085f}, {0.066f, 0.088f, 0.27f}, 0.014f, kTeal);
    m.Box({0, 0.154f, 0.09f}, {0.022f, 0.01f, 0.2f}, kBrass);
    m.At({{0, 0.035f, 0.165f}, {0, 90, 0}}, [&] {
        Disc(m, {}, 0.062f, 0.058f, kBrass, 10);
        Cog(m, {}, 0.044f, 0.068f, kCopper);
    });
    m.At({{-0.03f, 0.11f, 0.06f}, {0, 90, 0}}, [&] { WindUpKey(m, 0.042f, 0.025f, kBrass); });
    m.BevelBox({0, 0.088f, 0.3f}, {0.058f, 0.056f, 0.17f}, 0.014f, kWood);
    m.Tube({0, 0.122f, 0.2f}, {0, 0.122f, 0.53f}, 0.018f, kIron);
    // A spring rises along y, and pitch 90 lays it along the barrel. It runs from z = 0.385 to
    // 0.495, where the muzzle piece begins.
    m.At({{0, 0.122f, 0.385f}, {90, 0, 0}}, [&] { Spring(m, {}, 0.026f, 0.11f, 0.007f, kSteel); });
    for (const float z : {0.235f, 0.37f}) m.BevelBox({0, 0.101f, z}, {0.064f, 0.088f, 0.018f}, 0.012f, kBrass);
    LatheAlongZ(m, {0, 0.122f, 0}, {{0.02f, 0.495f}, {0.032f, 0.51f}, {0.028f, 0.56f}}, kBrass);
    Disc(m, {0, 0.122f, 0.56f}, 0.017f, 0.004f, kInk);
    m.TaperedBox({0, 0.145f, 0.53f}, {0.01f, 0.03f}, {0.006f, 0.01f}, 0.04f, kRed);
    Ring(m, {0, 0.177f, 0.01f}, 0.018f, 0.006f, kBrass, 8);
}

// A blunderbuss with a bell like a trumpet's.
void Shotgun(MeshBuilder& m) {
    constexpr Paint kBody = Enamel(0xf2762b);
    GripAndTrigger(m, kLeather);
    Stock(m, kLeather);
    m.BevelBox({0, 0.11f, 0.055f}, {0.078f, 0.096f, 0.21f}, 0.018f, kBody);
    OnFlanks(m, {0.04f, 0.11f, 0.06f}, [&] { m.Extrude({}, StarOutline(5, 0.032f, 0.015f), 0.008f, kCream); });
    m.Beam({0, 0.14f, -0.01f}, {0, 0.19f, -0.045f}, {0.018f, 0.018f}, kSteel, 0.004f);
    // The last two points turn back inward and give the bell its inner wall.
    LatheAlongZ(m, {0, 0.122f, 0},
                {{0.034f, 0.15f},
                 {0.034f, 0.37f},
                 {0.046f, 0.45f},
                 {0.085f, 0.51f},
                 {0.085f, 0.522f},
                 {0.07f, 0.522f},
                 {0.03f, 0.46f}},
                kBrass, 10);
    // Closes the throat. The inner wall is about 0.043 wide in radius at z = 0.48, so 0.044 leaves
    // no gap; both have ten sides.
    Disc(m, {0, 0.122f, 0.48f}, 0.044f, 0.004f, kInk, 10);
    for (const float z : {0.18f, 0.36f}) Disc(m, {0, 0.122f, z}, 0.04f, 0.02f, kIron, 10);
    m.Tube({0, 0.075f, 0.15f}, {0, 0.075f, 0.4f}, 0.014f, kIron, 6);
    // The ribs are as deep as their spacing, 0.036, so they touch and only their bevels draw the
    // grooves.
    for (int rib = 0; rib < 4; ++rib)
        m.BevelBox({0, 0.075f, 0.235f + 0.036f * rib}, {0.064f, 0.054f, 0.036f}, 0.01f, kWood);
}

} // namespace stillpoint::models
