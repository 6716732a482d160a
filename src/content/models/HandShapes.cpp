#include "content/models/HandShapes.h"

namespace stillpoint::models {
namespace {

constexpr Paint kSkin = Glowing(Rgb(0xf0b48a), 0.3f);
constexpr Paint kGlove = Glowing(Rgb(0x96562e), 0.25f);
constexpr Paint kCoat = Glowing(Rgb(0x1f7480), 0.15f);
constexpr float kFingerHeights[] = {0.042f, 0.014f, -0.014f, -0.042f};

void Palm(MeshBuilder& m) {
    m.BevelBox({0.036f, 0, -0.012f}, {0.046f, 0.118f, 0.112f}, 0.014f, kGlove);
    m.BevelBox({0.01f, -0.003f, -0.048f}, {0.078f, 0.104f, 0.058f}, 0.02f, kGlove);
    for (const float y : kFingerHeights) m.Sphere({0.053f, y, 0.034f}, 0.011f, kBrass, 6);
    for (const float y : {-0.024f, 0.0f, 0.024f})
        m.Box({0.059f, y, -0.014f}, {0.003f, 0.005f, 0.05f}, kGlove.Shaded(1.35f));
}

void Finger(MeshBuilder& m, const std::vector<Vec3>& joints, float radius) {
    for (std::size_t i = 1; i < joints.size(); ++i) {
        m.Tube(joints[i - 1], joints[i], i == 1 ? radius * 1.1f : radius, i == 1 ? kGlove : kSkin, 6);
        m.Sphere(joints[i], radius * 1.05f, kSkin, 6);
    }
}

} // namespace

void Fist(MeshBuilder& m) {
    Palm(m);
    m.BevelBox({0, 0, 0.005f}, {0.052f, 0.1f, 0.07f}, 0.01f, kGlove.Shaded(0.7f));
    for (const float y : kFingerHeights)
        Finger(m, {{0.042f, y, 0.02f}, {0.03f, y, 0.054f}, {-0.026f, y, 0.05f}, {-0.034f, y, 0.008f}}, 0.0155f);
    Finger(m, {{0, 0.03f, -0.058f}, {-0.034f, 0.052f, -0.026f}, {-0.036f, 0.06f, 0.022f}}, 0.018f);
}

void OpenHand(MeshBuilder& m) {
    Palm(m);
    for (const float y : kFingerHeights)
        Finger(m,
               {{0.038f, y, 0.02f},
                {0.038f, y * 1.15f, 0.062f},
                {0.032f, y * 1.4f, 0.1f},
                {0.018f, y * 1.55f, 0.135f - std::abs(y) * 0.4f}},
               0.0145f);
    Finger(m, {{0.01f, 0.03f, -0.05f}, {0, 0.075f, -0.02f}, {-0.004f, 0.1f, 0.02f}}, 0.018f);
}

void Sleeve(MeshBuilder& m, float length) {
    m.Sphere({}, 0.043f, kGlove, 8);
    LatheAlongZ(m, {}, {{0.044f, -0.04f}, {0.041f, 0}}, kGlove);
    LatheAlongZ(m, {}, {{0.052f, -0.06f}, {0.054f, -0.032f}, {0.046f, -0.026f}}, kCream, 10);
    LatheAlongZ(m, {}, {{0.06f, -0.135f}, {0.068f, -0.13f}, {0.064f, -0.056f}, {0.056f, -0.05f}}, kCoat.Shaded(0.75f),
                10);
    LatheAlongZ(m, {}, {{0.069f, -0.128f}, {0.069f, -0.118f}}, kBrass, 10);
    LatheAlongZ(m, {}, {{0.06f + 0.04f * length, -length}, {0.06f, -0.13f}}, kCoat, 10);
    m.Around(kForward, 3, [&] { m.Sphere({0, 0.064f, -0.088f}, 0.011f, kBrass, 6); });
}

} // namespace stillpoint::models
