/*
 * Builds the automata's heads from simple solids, facing +z. Most start with PaintedFace, which
 * lays a skin sphere, scowling eyes, cheeks and a nose, and then add a Grin or a Moustache and a
 * hat. The tin and diver heads have no skin sphere and place their features directly, while the
 * tiger and the raven lay their own sphere and call Scowl themselves. Features on the skin go
 * through OnFace, which takes angles instead of positions. Details are layered with small steps in
 * depth, so a change of thickness or z can bury one.
 */
#include "content/models/HeadShapes.h"

namespace stillpoint::models {
namespace {

constexpr float kRadius = 0.175f;
constexpr Paint kWhite = Glowing(Rgb(0xffffff), 0.5f);
constexpr Paint kPeach = Glowing(Rgb(0xffcfa3), 0.38f);
constexpr Paint kLampLight = Glowing(Rgb(0xfff08a));
constexpr Paint kFelt = Enamel(0x2b2c4a);

/// Runs `add` in a frame on the skin, so many degrees to the side and up, with z pointing outward.
void OnFace(MeshBuilder& m, float aside, float up, const std::function<void()>& add) {
    // The outer frame turns and the inner one then steps out along the turned z; a single place
    // could not do both. Positive pitch tips z downward, hence -up. The step ends at 0.95 of the
    // radius, about 0.009 under the skin, so that flat pieces sink their backs into the curve.
    m.At({kFace, {-up, aside, 0}}, [&] { m.At({{0, 0, kRadius * 0.95f}}, add); });
}

// The raven and the tiger pass their own colours for the white of the eye, and the raven for the
// brow as well.
void Scowl(MeshBuilder& m, Paint white = kWhite, Paint brow = kInk) {
    m.MirrorX([&] {
        OnFace(m, 24, 6, [&] {
            Disc(m, {}, 0.043f, 0.022f, white);
            // Shifted towards the nose, and thicker than the white so that its face stands in
            // front.
            Disc(m, {-0.008f, -0.002f, 0}, 0.024f, 0.03f, kInk, 6);
            // A roll of 20 degrees lifts the outer end of the brow by about 0.017 and lowers the
            // inner end as much, which makes the frown. MirrorX turns it the right way for the
            // other eye.
            m.At({{0, 0.04f, 0.006f}, {0, 0, 20}}, [&] { m.Box({}, {0.1f, 0.024f, 0.026f}, brow); });
        });
    });
}

// Adds no mouth: the caller follows it with Grin or Moustache.
void PaintedFace(MeshBuilder& m, Paint skin, Paint nose) {
    m.Sphere(kFace, kRadius, skin);
    Scowl(m);
    m.MirrorX([&] { OnFace(m, 43, -17, [&] { Disc(m, {}, 0.032f, 0.016f, kBlush, 6); }); });
    OnFace(m, 0, -9, [&] { m.Sphere({0, 0, 0.014f}, 0.032f, nose, 6); });
}

void Grin(MeshBuilder& m) {
    OnFace(m, 0, -31, [&] {
        m.Extrude({}, {{-0.075f, 0.024f}, {0, 0.012f}, {0.075f, 0.024f}, {0.04f, -0.026f}, {-0.04f, -0.026f}}, 0.02f,
                  Enamel(0x9c1535));
        // The teeth are 0.026 thick in a mouth of 0.02, so they stand out of it.
        m.Box({0, 0.003f, 0}, {0.085f, 0.018f, 0.026f}, kWhite);
    });
}

// `curl` is the height of the outer tip: 0.035 turns it up, -0.045 lets it droop. The outline is
// one half that starts at x = 0, so the mirrored halves meet under the nose.
void Moustache(MeshBuilder& m, Paint hair, float curl) {
    OnFace(m, 0, -24, [&] {
        m.MirrorX([&] {
            m.Extrude({0, 0, 0.012f}, {{0, 0.016f}, {0.06f, 0.008f}, {0.125f, curl}, {0.075f, -0.03f}, {0, -0.012f}},
                      0.03f, hair);
        });
    });
}

/// A tube that narrows to a point along a path.
void Horn(MeshBuilder& m, const std::vector<Vec3>& path, float radius, Paint paint) {
    // The tip keeps 15% of the radius. With four points and a radius of 0.1 the values are 0.1,
    // 0.072, 0.043 and 0.015. A path needs two points or more; a shorter one adds nothing, and the
    // division is never reached.
    const auto at = [&](std::size_t i) { return radius * (1 - 0.85f * i / (path.size() - 1)); };
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        // Each piece starts inside the one before, which closes the gap at the bend.
        m.TaperedTube(Lerp(path[i], path[i + 1], -0.25f), path[i + 1], at(i), at(i + 1), paint, 7);
    }
}

// Widest at 65% of its length. A positive tilt leans it towards -x.
void Plume(MeshBuilder& m, Vec3 base, float tilt, float length, Paint paint) {
    m.At({base, {0, 0, tilt}}, [&] { m.Lathe({}, {{0.008f, 0}, {0.038f, length * 0.65f}, {0, length}}, paint, 5); });
}

// The cylinder's rear half hides inside the hat. The front reaches z = 0.21, and a pitch of 8
// degrees tips it down over the eyes.
void Peak(MeshBuilder& m, float y, Paint paint) {
    m.At({{0, y, 0.11f}, {8, 0, 0}, {1, 1, 0.8f}}, [&] { m.Cylinder({}, 0.13f, 0.016f, paint, 8); });
}

} // namespace

void JesterHead(MeshBuilder& m, Paint left, Paint right) {
    PaintedFace(m, kPorcelain, kRed);
    Grin(m);
    m.Ellipsoid({0, 0.23f, -0.03f}, {0.182f, 0.14f, 0.175f}, left, 8);
    m.At({{0, 0.262f, -0.01f}, {-12, 0, 0}}, [&] { m.Torus({}, 0.158f, 0.024f, kBrass, 10, 4); });
    // A loop instead of MirrorX, because the two horns differ in colour: `left` goes to -x and
    // also colours the cap.
    for (const float side : {-1.0f, 1.0f}) {
        Horn(m,
             {{0.06f * side, 0.31f, -0.01f},
              {0.16f * side, 0.41f, -0.01f},
              {0.26f * side, 0.41f, 0},
              {0.31f * side, 0.32f, 0.01f}},
             0.1f, side < 0 ? left : right);
        // The bell covers the blunt end of the horn.
        m.Sphere({0.315f * side, 0.29f, 0.01f}, 0.038f, kBrass, 6);
    }
}

void ClownHead(MeshBuilder& m, Paint hat, Paint hair) {
    PaintedFace(m, kPorcelain, kRed);
    Grin(m);
    m.MirrorX([&] {
        for (const Vec3& curl : {Vec3{0.18f, 0.23f, -0.02f}, {0.19f, 0.15f, -0.05f}, {0.08f, 0.18f, -0.14f}})
            m.Sphere(curl, 0.072f, hair, 6);
    });
    m.At({{0.02f, 0.295f, 0}, {0, 0, -10}}, [&] {
        m.Cone({}, 0.125f, 0.012f, 0.23f, hat, 8);
        m.Torus({}, 0.122f, 0.022f, kCream, 8, 4);
        // The band follows the hat's slope about 0.004 outside it: at y = 0.09 the hat's radius is
        // 0.081 and the band's 0.085. Change both cones together.
        m.Cone({0, 0.09f, 0}, 0.085f, 0.067f, 0.036f, kYellow, 8);
        m.Sphere({0, 0.24f, 0}, 0.04f, hair, 6);
    });
}

void TinHead(MeshBuilder& m, Paint tin) {
    m.BevelBox(kFace, {0.34f, 0.28f, 0.29f}, 0.035f, tin);
    m.BevelBox({0, 0.155f, 0.135f}, {0.28f, 0.21f, 0.04f}, 0.015f, kSteel);
    m.MirrorX([&] {
        Disc(m, {0.07f, 0.2f, 0.155f}, 0.052f, 0.02f, kInk);
        // Set 0.005 further forward than the dark disc behind it, which stays visible as a rim.
        Disc(m, {0.07f, 0.2f, 0.16f}, 0.036f, 0.022f, kLampLight);
        m.At({{0.07f, 0.243f, 0.165f}, {0, 0, 18}}, [&] { m.Box({}, {0.125f, 0.03f, 0.03f}, tin.Shaded(0.6f)); });
        m.TaperedTube({0.16f, 0.17f, 0}, {0.225f, 0.17f, 0}, 0.07f, 0.035f, kRed, 6);
    });
    m.Box({0, 0.095f, 0.15f}, {0.18f, 0.055f, 0.02f}, kInk);
    // The teeth are 0.026 wide and 0.04 apart, so the dark box behind shows through as gaps of
    // 0.014.
    for (const float x : {-0.06f, -0.02f, 0.02f, 0.06f}) m.Box({x, 0.095f, 0.155f}, {0.026f, 0.04f, 0.018f}, kWhite);
    Spring(m, {0, 0.3f, 0}, 0.022f, 0.11f, 0.008f, kSteel, 3);
    // Its underside is at y = 0.395 and the spring ends at 0.41, so the two overlap.
    m.Sphere({0, 0.435f, 0}, 0.04f, Glowing(Rgb(0xff4a3d), 0.8f), 6);
}

void DiverHead(MeshBuilder& m, Paint tin) {
    m.Lathe({}, {{0.15f, 0.02f}, {0.18f, 0.05f}, {0.18f, 0.22f}, {0.14f, 0.3f}, {0.05f, 0.34f}}, tin);
    m.Cylinder({0, 0.02f, 0}, 0.19f, 0.045f, kSteel);
    Disc(m, {0, 0.19f, 0.16f}, 0.095f, 0.05f, kInk, 10);
    Ring(m, {0, 0.19f, 0.18f}, 0.1f, 0.022f, kBrass);
    Disc(m, {0, 0.185f, 0.17f}, 0.056f, 0.04f, Glowing(Rgb(0x7df5ff)));
    // The dark glass, the light and the pupil each come 0.005 further forward than the one before.
    // Moving one means moving the others.
    Disc(m, {0, 0.185f, 0.175f}, 0.022f, 0.04f, kInk, 6);
    m.Box({0, 0.245f, 0.185f}, {0.15f, 0.04f, 0.026f}, tin.Shaded(0.6f));
    m.MirrorX([&] { m.Pipe({{0.16f, 0.16f, 0}, {0.23f, 0.18f, 0}, {0.24f, 0.34f, 0}}, 0.024f, kSteel, 5); });
    m.Lathe({}, {{0.035f, 0.33f}, {0.035f, 0.38f}, {0.065f, 0.43f}}, kBrass, 6);
}

void SailorHead(MeshBuilder& m, Paint band) {
    PaintedFace(m, kPeach, kBlush);
    Grin(m);
    m.Ellipsoid({0, 0.17f, -0.04f}, {0.185f, 0.15f, 0.16f}, Enamel(0xd9661f), 8);
    m.At({{0, 0.275f, 0}, {-8, 0, 10}}, [&] {
        m.Cylinder({}, 0.15f, 0.05f, band);
        // Starts at the band's top edge, with radius 0.15 at y = 0.05, and ends at radius 0, which
        // closes the crown.
        m.Lathe({}, {{0.15f, 0.05f}, {0.215f, 0.085f}, {0.2f, 0.11f}, {0, 0.125f}}, kPorcelain);
        m.Sphere({0, 0.15f, 0}, 0.045f, kRed, 6);
        m.Beam({0.13f, 0.02f, -0.08f}, {0.25f, -0.12f, -0.12f}, {0.04f, 0.012f}, band);
    });
}

void DrummerHead(MeshBuilder& m) {
    PaintedFace(m, kPeach, kBlush);
    Moustache(m, kInk, 0.035f);
    m.Cone({0, 0.265f, 0}, 0.155f, 0.18f, 0.19f, kFelt);
    // Reaches from y = 0.425 to 0.46 and so wraps the felt's top edge at 0.455.
    m.Cone({0, 0.425f, 0}, 0.18f, 0.186f, 0.035f, kBrass);
    Peak(m, 0.272f, kInk);
    Cog(m, {0, 0.355f, 0.163f}, 0.055f, 0.02f, kBrass);
    Plume(m, {0, 0.44f, 0.11f}, 0, 0.15f, kWhite);
}

void AdmiralHead(MeshBuilder& m) {
    PaintedFace(m, kPeach, kRed);
    Moustache(m, kWhite, -0.045f);
    m.MirrorX([&] {
        for (const float y : {0.13f, 0.2f}) m.Tube({0.175f, y, -0.1f}, {0.175f, y, 0.04f}, 0.04f, kWhite, 6);
    });
    const std::vector<Vec2> hat{{-0.33f, -0.01f}, {-0.19f, 0.09f}, {-0.1f, 0.2f},
                                {0.1f, 0.2f},     {0.19f, 0.09f},  {0.33f, -0.01f}};
    m.Extrude({0, 0.275f, 0}, hat, 0.25f, kFelt, 0.03f);
    // The same outline again, slightly larger but only half as thick. It stays between the felt's
    // two faces and shows just as a gilt edge: the tips reach 0.35 instead of 0.33.
    m.At({{0, 0.28f, 0}, {}, {1.06f, 1.08f, 1}}, [&] { m.Extrude({}, hat, 0.12f, kBrass); });
    Disc(m, {0, 0.38f, 0.125f}, 0.055f, 0.016f, kPorcelain);
    Disc(m, {0, 0.38f, 0.13f}, 0.032f, 0.016f, kRed, 6);
}

void SapperHead(MeshBuilder& m) {
    constexpr Paint kBeard = Enamel(0xc9571d);
    PaintedFace(m, kPeach, kBlush);
    Moustache(m, kBeard.Shaded(1.15f), 0);
    // A pitch of 165 degrees points the lathe's axis down and a little forward, so the beard's tip
    // ends near y = -0.12, z = 0.145.
    m.At({{0, 0.1f, 0.085f}, {165, 0, 0}}, [&] { m.Lathe({}, {{0.12f, 0}, {0.11f, 0.09f}, {0, 0.23f}}, kBeard, 6); });
    m.Lathe({0, 0, -0.01f}, {{0.16f, 0.26f}, {0.195f, 0.3f}, {0.2f, 0.45f}, {0.14f, 0.54f}, {0, 0.56f}},
            Enamel(0x4a3328), 8);
    Plume(m, {0.19f, 0.3f, 0.04f}, -14, 0.22f, kTeal);
    Disc(m, {0, 0.36f, 0.175f}, 0.042f, 0.02f, kBrass, 6);
}

void FiremanHead(MeshBuilder& m) {
    PaintedFace(m, kPeach, kBlush);
    Grin(m);
    m.At({{0, 0.25f, -0.01f}, {-10, 0, 0}}, [&] {
        m.Lathe({}, {{0.245f, -0.01f}, {0.175f, 0.025f}, {0.16f, 0.1f}, {0.09f, 0.16f}, {0, 0.17f}}, kBrass);
        m.ExtrudeSide({}, {{-0.2f, 0.02f}, {-0.14f, 0.18f}, {0, 0.26f}, {0.15f, 0.25f}, {0.09f, 0.12f}}, 0.05f, kRed,
                      0.012f);
        // At this height the helmet's radius is 0.165, which is why the badge sits at that z.
        m.Extrude({0, 0.075f, 0.165f},
                  {{-0.045f, 0.045f}, {0.045f, 0.045f}, {0.04f, -0.02f}, {0, -0.05f}, {-0.04f, -0.02f}}, 0.024f,
                  kSteel);
    });
}

void TigerHead(MeshBuilder& m, Paint fur) {
    m.Sphere(kFace, kRadius, fur);
    Scowl(m, Glowing(Rgb(0xd6ff5c), 0.7f));
    // The stripe points down at roll 0. At -90 it points to -x, which on the +x cheek is towards
    // the nose; MirrorX handles the other cheek.
    const auto stripe = [&](float roll) {
        m.At({.Angles = {0, 0, roll}}, [&] {
            m.Extrude({}, {{-0.018f, 0.04f}, {0.018f, 0.04f}, {0, -0.05f}}, 0.02f, kInk);
        });
    };
    OnFace(m, 0, 42, [&] { stripe(0); });
    m.MirrorX([&] {
        OnFace(m, 30, 46, [&] { stripe(0); });
        for (const float up : {-8.0f, 12.0f}) OnFace(m, 62, up, [&] { stripe(-90); });
        m.Ellipsoid({0.135f, 0.32f, 0}, {0.065f, 0.07f, 0.035f}, fur, 6);
        Disc(m, {0.135f, 0.325f, 0.025f}, 0.035f, 0.016f, kCream, 6);
        m.Sphere({0.042f, 0.105f, 0.15f}, 0.056f, kPorcelain, 6);
        m.TaperedTube({0.045f, 0.07f, 0.175f}, {0.045f, 0.015f, 0.175f}, 0.015f, 0, kWhite, 4);
        m.TaperedTube({0.11f, 0.1f, 0.03f}, {0.25f, 0.07f, 0.02f}, 0.07f, 0, kPorcelain, 5);
    });
    m.TaperedBox({0, 0.12f, 0.19f}, {0.01f, 0.03f}, {0.06f, 0.04f}, 0.036f, Enamel(0xe0526e));
}

// A carnival bird: a black mask with a gilt beak under a fan of feathers.
void RavenHead(MeshBuilder& m, Paint plumes) {
    m.Sphere(kFace, kRadius, kPorcelain);
    m.Lathe({}, {{0.182f, 0.135f}, {0.184f, 0.2f}, {0.16f, 0.26f}}, kInk);
    m.Lathe({}, {{0.168f, 0.26f}, {0.13f, 0.325f}, {0, 0.355f}}, plumes);
    // The mask stands up to 0.009 outside the skin, so the eyes move forward by 0.012 to stay
    // clear of it. The grin lies below the mask and needs no shift.
    m.At({{0, 0, 0.012f}}, [&] { Scowl(m, kLampLight, kBrass); });
    Grin(m);
    Horn(m, {{0, 0.16f, 0.16f}, {0, 0.155f, 0.26f}, {0, 0.11f, 0.35f}}, 0.05f, kBrass);
    m.MirrorX([&] { m.At({{0.175f, 0.18f, 0.05f}, {0, 50, 0}}, [&] { Cog(m, {}, 0.07f, 0.03f, kBrass); }); });
    // Five feathers fan out from a tilt of 44 to -44 degrees, with lengths of 0.21, 0.23, 0.25,
    // 0.23 and 0.21. In C++ -1 % 2 is -1, which counts as true, so both feathers next to the
    // middle are teal.
    for (int feather = -2; feather <= 2; ++feather)
        Plume(m, {0.03f * feather, 0.3f, 0.03f}, -22.0f * feather, 0.25f - 0.02f * std::abs(feather),
              feather % 2 ? kTeal : plumes);
}

} // namespace stillpoint::models
