/*
 * Models the player's right hand as a fist or an open hand, and a sleeve to go with either. Both
 * hands start from the same Glove, then add four fingers from kFingers and a Thumb, so they differ
 * only in where the joints lie. The palm faces -x and the back of the hand +x.
 */
#include "content/models/HandShapes.h"

namespace stillpoint::models {
namespace {

constexpr Paint kSkin = Glowing(Rgb(0xf5bd94), 0.42f);
constexpr Paint kGlove = Glowing(Rgb(0x9c5530), 0.35f);
constexpr Paint kCoat = Glowing(Rgb(0x1f7f8c), 0.3f);

struct FingerPlace {
    float Height;
    /// How far its knuckle stands ahead of the little finger's.
    float Lead;
};

// From the forefinger down to the little finger. They are about 0.029 apart, less than a fist
// finger's thickness of 0.033, so a closed hand shows no gaps.
constexpr FingerPlace kFingers[] = {{0.044f, 0.009f}, {0.015f, 0.014f}, {-0.014f, 0.009f}, {-0.042f, 0}};

/// A fingerless glove with a cog on its back.
void Glove(MeshBuilder& m) {
    m.ExtrudeSide({0.03f, 0, 0},
                  {{-0.085f, -0.038f},
                   {-0.025f, -0.059f},
                   {0.022f, -0.06f},
                   {0.034f, 0.012f},
                   {0.03f, 0.062f},
                   {-0.025f, 0.061f},
                   {-0.085f, 0.038f}},
                  0.058f, kGlove, 0.014f);
    m.Ellipsoid({0.004f, 0.004f, -0.04f}, {0.04f, 0.052f, 0.046f}, kGlove, 10);
    m.At({{0.06f, 0, -0.018f}, {0, 90, 0}}, [&] { Cog(m, {}, 0.022f, 0.006f, kBrass); });
}

// The spheres are slightly wider than the tubes and cover the open corners where two tubes meet at
// an angle.
void Finger(MeshBuilder& m, const std::vector<Vec3>& joints, float radius) {
    for (std::size_t i = 1; i < joints.size(); ++i) m.Tube(joints[i - 1], joints[i], radius, kSkin, 10);
    for (const Vec3& joint : joints) m.Sphere(joint, radius * 1.03f, kSkin, 10);
}

// The glove's end has a radius of 0.02 against the bare thumb's 0.0185, which leaves a visible
// hem.
void Thumb(MeshBuilder& m, Vec3 middle, Vec3 tip) {
    m.TaperedTube({0.012f, 0.016f, -0.062f}, middle, 0.027f, 0.02f, kGlove, 10);
    Finger(m, {middle, tip}, 0.0185f);
}

} // namespace

void Fist(MeshBuilder& m) {
    Glove(m);
    // Fills the hollow between palm and fingers with a darker block.
    m.BevelBox({0, 0, 0.005f}, {0.052f, 0.1f, 0.07f}, 0.01f, kGlove.Shaded(0.6f));
    for (const auto [y, lead] : kFingers)
        Finger(m, {{0.042f, y, 0.034f + lead}, {-0.022f, y, 0.04f + lead}, {-0.032f, y, 0.008f}}, 0.0165f);
    Thumb(m, {-0.012f, 0.062f, -0.012f}, {-0.03f, 0.058f, 0.028f});
}

void OpenHand(MeshBuilder& m) {
    Glove(m);
    for (const auto [y, lead] : kFingers) {
        // Heights grow by 1.3 and 1.5 towards the tips, which spreads the fingers: the forefinger
        // goes from 0.044 to 0.066.
        Finger(m, {{0.038f, y, 0.026f + lead}, {0.034f, y * 1.3f, 0.08f + lead}, {0.016f, y * 1.5f, 0.112f + 2 * lead}},
               0.015f);
    }
    Thumb(m, {0.004f, 0.074f, -0.018f}, {-0.004f, 0.1f, 0.02f});
}

// The cuff reaches over the wrist, and hides how that bends.
void Sleeve(MeshBuilder& m, float length) {
    // `length` must exceed 0.085, where the arm meets the cuff, or the last profile would run
    // backwards. The arm widens with it: at 0.11 its far end has a radius of 0.0604.
    constexpr int kSides = 12;
    LatheAlongZ(m, {}, {{0.052f, -0.024f}, {0.054f, 0}, {0.044f, 0.008f}}, kCream, kSides);
    LatheAlongZ(m, {}, {{0.056f, -0.09f}, {0.064f, -0.085f}, {0.06f, -0.022f}, {0.054f, -0.016f}}, kCoat.Shaded(0.75f),
                kSides);
    LatheAlongZ(m, {}, {{0.065f, -0.084f}, {0.065f, -0.075f}}, kBrass, kSides);
    LatheAlongZ(m, {}, {{0.056f + 0.04f * length, -length}, {0.056f, -0.085f}}, kCoat, kSides);
    m.Around(kForward, 4, [&] { m.Sphere({0, 0.06f, -0.05f}, 0.009f, kBrass, 6); });
}

} // namespace stillpoint::models
