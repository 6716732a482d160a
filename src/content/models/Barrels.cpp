/*
 * Models a keg and a boiler standing on the y axis, both from lathed shells with fittings repeated
 * round that axis. AddBarrel picks one, turns it onto z inside the mesh itself and hangs it under
 * `root`, so the bounds it returns are already those of the lying barrel.
 */
#include "content/models/Barrels.h"

#include "content/models/Toybox.h"
#include "engine/render/MeshRenderer.h"

// Modelled upright, then laid along z.
namespace stillpoint::models {
namespace {

constexpr int kStaves = 12;

/// A burst on all four sides.
void WarningSigns(MeshBuilder& m, float y, float radius, float size) {
    m.Around(kUp, 4, [&] {
        m.Extrude({0, y, radius}, StarOutline(8, size, size * 0.6f), 0.05f, kYellow);
        // Bar and dot make an exclamation mark. They are 0.06 deep against the burst's 0.05, which
        // keeps them from sinking into it.
        m.TaperedBox({0, y - size * 0.12f, radius}, {size * 0.13f, 0.06f}, {size * 0.24f, 0.06f}, size * 0.58f, kInk);
        Disc(m, {0, y - size * 0.33f, radius}, size * 0.11f, 0.06f, kInk, 6);
    });
}

void PowderKeg(MeshBuilder& m) {
    // The last two points fold the rim inward and down to y 0.31. The lid, from 0.3 to 0.32,
    // closes that mouth a little below the rim.
    const std::vector<Vec2> belly{{0.23f, -0.35f}, {0.28f, -0.2f}, {0.3f, 0},    {0.28f, 0.2f},
                                  {0.23f, 0.35f},  {0.2f, 0.35f},  {0.2f, 0.31f}};
    m.Lathe({}, belly, kRed, kStaves);
    m.Around(kUp, kStaves, [&] {
        // Half a step, 15 degrees, puts the seams at 15, 45, 75 and so on, clear of the middles of
        // the signs at 0, 90, 180 and 270.
        m.At({.Angles = {0, 180.0f / kStaves, 0}}, [&] {
            m.Pipe({{0, -0.34f, 0.231f}, {0, -0.2f, 0.278f}, {0, 0, 0.298f}, {0, 0.2f, 0.278f}, {0, 0.34f, 0.231f}},
                   0.007f, kRed.Shaded(0.55f), 3);
        });
    });
    for (const float side : {-1.0f, 1.0f})
        m.Lathe({}, {{0.295f, 0.19f * side}, {0.277f, 0.255f * side}}, kBrass, kStaves);
    m.Cylinder({0, 0.3f, 0}, 0.2f, 0.02f, kWood, kStaves);
    WarningSigns(m, 0, 0.275f, 0.135f);
    m.Cylinder({0, 0.32f, 0}, 0.045f, 0.025f, kBrass, 6);
    m.Pipe({{0, 0.33f, 0}, {0, 0.35f, 0.02f}, {0.05f, 0.345f, 0.09f}, {0.12f, 0.335f, 0.08f}}, 0.013f, kCream, 4);
}

void Boiler(MeshBuilder& m) {
    constexpr Paint kShell = Enamel(0xf2621f);
    m.Lathe({}, {{0.33f, -0.55f}, {0.33f, -0.48f}, {0.29f, -0.43f}}, kIron, kStaves);
    m.Lathe({}, {{0.31f, -0.45f}, {0.31f, 0.25f}, {0.26f, 0.37f}, {0.15f, 0.44f}, {0, 0.46f}}, kShell, kStaves);
    for (const float y : {-0.36f, 0.2f}) {
        m.Cylinder({0, y, 0}, 0.325f, 0.07f, kBrass, kStaves);
        // A band starts at y and is 0.07 high, so the rivets sit at its half height.
        m.Around(kUp, kStaves, [&] { Disc(m, {0, y + 0.035f, 0.318f}, 0.016f, 0.02f, kIron, 4); });
    }
    // The bare shell between the bands runs from -0.29 to 0.2, and the sign is centred in it.
    WarningSigns(m, -0.05f, 0.29f, 0.16f);
    m.Cylinder({0, 0.44f, 0}, 0.04f, 0.09f, kBrass, 6);
    // The wheel's top, 0.53 + 0.02 = 0.55, mirrors the foot at -0.55; moving either shifts the
    // boiler off its centre.
    m.Torus({0, 0.53f, 0}, 0.12f, 0.02f, kRed, 10, 4);
    m.Around(kUp, 2, [&] { m.Box({0, 0.53f, 0.06f}, {0.025f, 0.02f, 0.12f}, kRed); });
    m.MirrorZ([&] {
        m.At({{0, 0.37f, 0.25f}, {-25, 0, 0}}, [&] {
            Disc(m, {}, 0.085f, 0.07f, kBrass, 10);
            Disc(m, {}, 0.066f, 0.08f, kPorcelain, 10);
            // The dial's face is at 0.08 / 2 = 0.04, so the needle at 0.042 lies just clear of it.
            m.Beam({0, 0, 0.042f}, {0.042f, 0.035f, 0.042f}, {0.008f, 0.012f}, kRed);
        });
    });
}

} // namespace

Extent AddBarrel(Object& root, Barrel kind) {
    const bool isKeg = kind == Barrel::PowderKeg;
    const SharedMesh mesh = Modelled(isKeg ? "PowderKeg" : "Boiler", [isKeg](MeshBuilder& m) {
        m.At({.Angles = {90, 0, 0}}, [&] { isKeg ? PowderKeg(m) : Boiler(m); });
    });
    root.AddChild("Model").Add<MeshRenderer>(mesh);
    return mesh->Bounds;
}

} // namespace stillpoint::models
