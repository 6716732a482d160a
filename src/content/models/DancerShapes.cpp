/*
 * Draws the music-box dancer as four separate pieces, so that the head can be placed, moved or
 * removed by itself. Pedestal and lid are measured from the ground, the body from the tip of the
 * toe, and the head from its own middle, so whoever puts them together must add kPedestalHeight
 * and kDancerHead. Limbs, skirts and trimmings are laid out with fixed coordinates that were
 * matched to their neighbours; moving one joint or radius means checking whatever touches it.
 */
#include "content/models/DancerShapes.h"

namespace stillpoint::models {
namespace {

constexpr Paint kLacquer = Enamel(0x5b3aa8);
constexpr Paint kSilk = Enamel(0xe8336f);
constexpr Paint kLace = Enamel(0xffd3e0);

/// Porcelain from joint to joint, with a brass ball at each but the last.
void Limb(MeshBuilder& m, const std::vector<Vec3>& joints, float thick, float thin) {
    // Thins evenly along the joints: a leg with three of them gets 0.17, 0.125 and 0.08.
    const auto radius = [&](std::size_t i) { return Lerp(thick, thin, static_cast<float>(i) / (joints.size() - 1)); };
    // Adding to `i` instead of subtracting from the unsigned size keeps an empty list from
    // wrapping round; it simply draws nothing.
    for (std::size_t i = 0; i + 1 < joints.size(); ++i) {
        m.TaperedTube(joints[i], joints[i + 1], radius(i), radius(i + 1), kPorcelain);
        // The ball must be thicker than the tube to show as a joint. The last joint gets none, so
        // Leg and Arm finish the ankle and wrist themselves.
        m.Sphere(joints[i], radius(i) * 1.35f, kBrass, 8);
    }
}

void Leg(MeshBuilder& m, Vec3 hip, Vec3 knee, Vec3 ankle, Vec3 toe) {
    Limb(m, {hip, knee, ankle}, 0.17f, 0.08f);
    m.Sphere(ankle, 0.11f, kSilk, 8);
    m.TaperedTube(ankle, toe, 0.11f, 0.045f, kSilk);
}

void Arm(MeshBuilder& m, Vec3 shoulder, Vec3 elbow, Vec3 wrist, Vec3 fingertips) {
    Limb(m, {shoulder, elbow, wrist}, 0.1f, 0.065f);
    // At 0.16 the silk swallows the brass ball that Limb put here, whose radius is 0.135.
    m.Sphere(shoulder, 0.16f, kSilk, 8);
    m.Sphere(wrist, 0.085f, kBrass, 6);
    // The hand is two cones that meet two fifths of the way along: it widens to 0.085 at the palm,
    // then narrows to the fingertips. Both must share that point and radius, or a step would show.
    m.TaperedTube(wrist, Lerp(wrist, fingertips, 0.4f), 0.06f, 0.085f, kPorcelain, 6);
    m.TaperedTube(Lerp(wrist, fingertips, 0.4f), fingertips, 0.085f, 0.025f, kPorcelain, 6);
}

void Petals(MeshBuilder& m, float y, float droop, float length, float turn, Paint paint) {
    m.At({{0, y, 0}, {0, turn, 0}}, [&] {
        m.Around(kUp, 12, [&] {
            // The droop is applied inside Around, so each petal tilts about its own root. Applied
            // outside, it would tip the whole skirt to one side.
            m.At({{0, 0, 0.1f}, {droop, 0, 0}}, [&] {
                m.ExtrudeUp({}, {{-0.05f, 0}, {-0.2f, length * 0.78f}, {0, length}, {0.2f, length * 0.78f}, {0.05f, 0}},
                            0.035f, paint);
            });
        });
    });
}

} // namespace

void Pedestal(MeshBuilder& m) {
    constexpr int kSides = 12;
    constexpr float r = kPedestalRadius;
    m.Lathe({}, {{r + 0.08f, 0}, {r + 0.08f, 0.08f}, {r, 0.15f}}, kBrass, kSides);
    // The drum runs from 0.1 to 0.55 and so overlaps the brass below, which ends at 0.15, and
    // above, which starts at 0.52. No gap can open between them.
    m.Cylinder({0, 0.1f, 0}, r - 0.04f, 0.45f, kLacquer, kSides);
    m.Lathe({}, {{r - 0.02f, 0.52f}, {r + 0.05f, 0.58f}, {r + 0.05f, 0.63f}, {r - 0.1f, 0.65f}}, kBrass, kSides);
    m.At({{0, 0.66f, 0}, {90, 0, 0}}, [&] { Cog(m, {}, 0.68f, 0.07f, kSteel, 16); });
    m.Cylinder({0, 0.65f, 0}, 0.07f, 0.14f, kBrass);
    // One star for each flat side. Measured to its corners the drum's radius is 0.91, but the
    // middle of a side lies only about 0.88 out, which is where the stars are set.
    m.Around(kUp, kSides, [&] { m.Extrude({0, 0.34f, r - 0.07f}, StarOutline(4, 0.13f, 0.05f), 0.03f, kCream); });
}

// Its dark velvet and its ring of lights set her off from whatever is behind her.
void MusicBoxLid(MeshBuilder& m) {
    constexpr int kSides = 18;
    constexpr Vec3 kRadii{1.25f, 2.05f, 1};
    // The middle comes to y 2.7, so the lower end of the oval, 2.05 below it, is sunk 0.05 under
    // the pedestal's top.
    m.At({{0, kPedestalHeight + kRadii.y - 0.05f, -kPedestalRadius}}, [&] {
        // Stretches unit discs into an oval 1.25 by 2.05. The z scale stays 1 to keep the
        // thicknesses as given.
        m.At({.Scale = kRadii}, [&] {
            Disc(m, {}, 1, 0.08f, kLacquer, kSides);
            Disc(m, {0, 0, 0.02f}, 0.88f, 0.08f, Glowing(Rgb(0x35185e), 0.6f), kSides);
            Ring(m, {}, 1, 0.045f, kBrass, kSides);
        });
        for (int i = 0; i < kSides; ++i) {
            // The lamps are placed outside the scaled block so that they stay round, hence the
            // radii are multiplied in by hand. The turn must come first and the stretch second to
            // land on the oval. A step is 20 degrees, and 0.93 lies between the velvet's edge at
            // 0.88 and the rim.
            const Vec3 rim = AngleAxis(360.0f * i / kSides, kForward) * kUp * kRadii * 0.93f;
            m.Sphere(rim + kForward * 0.07f, 0.085f, Glowing(Rgb(0xffe9a8)), 6);
        }
    });
    m.BevelBox({0, kPedestalHeight, 0.1f - kPedestalRadius}, {0.6f, 0.24f, 0.3f}, 0.04f, kBrass);
}

// On one toe, the other foot drawn up to the knee; one arm arched overhead and one held out.
void DancerBody(MeshBuilder& m) {
    Leg(m, {-0.08f, 1.5f, 0}, {-0.03f, 0.85f, 0.02f}, {0, 0.28f, 0}, {0, 0.02f, 0.01f});
    Leg(m, {0.12f, 1.4f, 0}, {0.56f, 0.88f, 0.2f}, {0.22f, 0.62f, 0.1f}, {0.05f, 0.5f, 0.08f});
    m.Lathe({}, {{0.3f, 1.12f}, {0.62f, 1.14f}, {0.6f, 1.28f}, {0.2f, 1.55f}}, kLace, 12);
    Petals(m, 1.56f, 30, 0.9f, 0, kLacquer);
    // Twelve petals stand 30 degrees apart, so a turn of 15 puts this layer over the gaps of the
    // layers above and below.
    Petals(m, 1.64f, 28, 0.76f, 15, kSilk);
    Petals(m, 1.72f, 28, 0.54f, 0, kLace);
    m.At({.Scale = {1, 1, 0.8f}}, [&] {
        m.Lathe({}, {{0.24f, 1.6f}, {0.15f, 1.8f}, {0.25f, 2.08f}, {0.26f, 2.18f}}, kSilk);
        m.Lathe({}, {{0.255f, 2.18f}, {0.22f, 2.28f}, {0.07f, 2.35f}, {0.06f, 2.45f}}, kPorcelain);
        m.Torus({0, 1.79f, 0}, 0.16f, 0.035f, kBrass, 10, 4);
        m.Torus({0, 2.18f, 0}, 0.255f, 0.025f, kBrass, 10, 4);
    });
    // Left out of the squeezed block to stay round. Its depth allows for the squeeze: the bodice
    // has a radius of about 0.232 here, and 0.8 of that is 0.186.
    Cog(m, {0, 2.03f, 0.185f}, 0.085f, 0.04f, kBrass);
    // What is left to see once the head is gone.
    m.Torus({0, 2.39f, 0}, 0.07f, 0.025f, kBrass, 8, 4);
    // Reaches from 2.44 to 2.78, within the porcelain of the head, which spans 2.41 to 3.03 when
    // it is in place. A change to kDancerHead has to keep the spring covered.
    Spring(m, {0, 2.44f, 0}, 0.055f, 0.34f, 0.014f, kSteel, 5);
    Arm(m, {-0.29f, 2.23f, 0}, {-0.68f, 2.62f, 0.02f}, {-0.6f, 3.12f, 0.03f}, {-0.42f, 3.32f, 0.03f});
    Arm(m, {0.29f, 2.23f, 0}, {0.76f, 2.08f, 0.04f}, {1.16f, 2.2f, 0.16f}, {1.4f, 2.16f, 0.22f});
    m.At({{0, 2.02f, -0.15f}}, [&] { WindUpKey(m, 0.3f, 0.22f, kBrass); });
}

void DancerHead(MeshBuilder& m) {
    constexpr Paint kHair = Shiny(Rgb(0xc4622f), 0.5f);
    m.Ellipsoid({}, {0.28f, 0.31f, 0.27f}, kPorcelain, 12);
    m.Ellipsoid({0, 0.07f, -0.07f}, {0.31f, 0.29f, 0.29f}, kHair, 12);
    m.Sphere({0, 0.3f, -0.24f}, 0.16f, kHair, 8);
    m.MirrorX([&] {
        m.At({{0.13f, 0.19f, 0.14f}, {0, 25, -35}}, [&] { m.Ellipsoid({}, {0.18f, 0.08f, 0.1f}, kHair, 8); });
        // A carnival mask, with the eyes alight behind it.
        m.At({{0.115f, 0.02f, 0.238f}, {0, 24, 0}}, [&] {
            m.Extrude({},
                      {{-0.125f, 0.03f}, {0, 0.075f}, {0.15f, 0.12f}, {0.1f, -0.03f}, {0, -0.065f}, {-0.125f, -0.02f}},
                      0.04f, kLacquer);
            // As thick as the mask but 0.01 farther forward, so the light stands just proud of it.
            // At the same depth the two front faces would coincide and flicker.
            m.Extrude({0, 0, 0.01f},
                      {{-0.055f, -0.005f}, {0, 0.03f}, {0.07f, 0.04f}, {0.04f, -0.018f}, {-0.01f, -0.028f}}, 0.04f,
                      Glowing(Rgb(0xffe9a8)));
        });
        m.At({{0.15f, -0.11f, 0.2f}, {18, 35, 0}}, [&] { Disc(m, {}, 0.048f, 0.016f, kBlush); });
        // Its middle is 0.022 from the centre line and it is 0.034 wide to each side, so it
        // overlaps its mirror image and the two read as one mouth.
        m.Ellipsoid({0.022f, -0.175f, 0.215f}, {0.034f, 0.022f, 0.02f}, kRed, 6);
        m.Sphere({0.29f, -0.12f, 0}, 0.04f, kSilk, 6);
    });
    m.Ellipsoid({0, -0.07f, 0.262f}, {0.025f, 0.04f, 0.03f}, kPorcelain, 6);
    m.Lathe({0, 0.27f, 0.03f}, {{0.19f, 0}, {0.215f, 0.11f}}, kBrass);
    m.At({{0, 0.37f, 0.03f}}, [&] {
        m.Around(kUp, 7, [&] {
            m.TaperedTube({0, 0, 0.18f}, {0, 0.2f, 0.25f}, 0.05f, 0.008f, kBrass, 4);
            m.Sphere({0, 0.21f, 0.255f}, 0.028f, kPorcelain, 4);
        });
    });
    LatheAlongZ(m, kDancerLens, {{0.09f, -0.16f}, {0.145f, -0.04f}, {0.145f, -0.015f}}, kBrass, 10);
    // Housing, glass and glint are all placed from kDancerLens and move with it. The glass bulges
    // to 0.03 in front of that point, past the housing's edge at -0.015.
    m.Ellipsoid(kDancerLens - kForward * 0.02f, {0.11f, 0.11f, 0.05f}, Glowing(Rgb(0xff2a6d), 0.9f));
    m.Sphere(kDancerLens + Vec3(0.03f, 0.035f, 0.015f), 0.025f, Glowing({}), 4);
}

} // namespace stillpoint::models
