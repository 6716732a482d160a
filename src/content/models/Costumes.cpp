/*
 * Holds the outfits that tell the enemies apart and looks them up by name. The small functions
 * draw trimmings into a MeshBuilder in the trunk's space, with the chest toward +z. Wardrobe ties
 * each set of trimmings to a head and five paints, storing both modellers as callables, so no
 * geometry is drawn until somebody runs them. CostumeOf builds that table on its first call and
 * then returns references into it, which stay valid because the table is constant and lives as
 * long as the program.
 */
#include "content/models/Costumes.h"

#include "content/models/HeadShapes.h"
#include "engine/Log.h"

namespace stillpoint::models {
namespace {

constexpr Paint kMagenta = Enamel(0xe62e86);
constexpr Paint kViolet = Enamel(0x7d3fe0);
constexpr Paint kOrange = Enamel(0xff8420);
constexpr Paint kGreen = Enamel(0x3fc244);
constexpr Paint kBlue = Enamel(0x2470f0);
constexpr Paint kNavy = Enamel(0x27358a);
constexpr Paint kNight = Enamel(0x3a2a63);

/// How far the chest stands before the spine.
constexpr float kChest = 0.142f;

/// Round the turned trunk, whose radius there is `radius`.
void Band(MeshBuilder& m, float y, float height, float radius, Paint paint) {
    // The squeeze in z matches the trunk, which is wider than it is deep. A band of radius 0.18
    // reaches 0.18 to each side but only 0.144 to the front, just past kChest.
    m.At({.Scale = {1, 1, 0.8f}}, [&] { m.Cylinder({0, y, 0}, radius, height, paint); });
}

void Belt(MeshBuilder& m, Paint paint) {
    Band(m, 0.055f, 0.05f, 0.168f, paint);
    m.Box({0, 0.08f, 0.128f}, {0.07f, 0.062f, 0.02f}, kBrass);
}

void Ruff(MeshBuilder& m, int points, float reach, Paint paint) {
    // A turn of 90 degrees would lay the star flat round the neck; the other 7 tilt it. The
    // notches go in to 0.7 of the reach, so a reach of 0.22 leaves them at 0.154.
    m.At({{0, 0.405f, 0}, {97, 0, 0}}, [&] { m.Extrude({}, StarOutline(points, reach, reach * 0.7f), 0.04f, paint); });
}

void Motley(MeshBuilder& m) {
    Ruff(m, 8, 0.22f, kPorcelain);
    Belt(m, kViolet);
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        // Squaring `side` sets both outer diamonds back equally: the middle one is at z 0.142, the
        // others at 0.114. The turn of 32 degrees then lets them follow the curve of the trunk.
        m.At({{0.095f * side, 0.245f, kChest - 0.028f * side * side}, {0, 32 * side, 0}}, [&] {
            m.Extrude({}, {{0, 0.1f}, {0.05f, 0}, {0, -0.1f}, {-0.05f, 0}}, 0.024f, side == 0 ? kYellow : kTeal);
        });
    }
}

void Pompoms(MeshBuilder& m) {
    Ruff(m, 12, 0.23f, kYellow);
    for (const float y : {0.11f, 0.2f, 0.29f}) m.Sphere({0, y, kChest}, 0.036f, kOrange, 6);
}

void Dials(MeshBuilder& m) {
    m.BevelBox({0, 0.24f, 0.135f}, {0.26f, 0.2f, 0.03f}, 0.01f, kCream);
    Cog(m, {-0.05f, 0.25f, 0.155f}, 0.06f, 0.016f, kBrass);
    // The counter steps once for each lamp, giving heights of 0.295, 0.24 and 0.185. Only the tint
    // is taken from the paint, since Glowing makes a finish of its own.
    for (int lamp = 0; const Paint paint : {kRed, kYellow, kTeal})
        Disc(m, {0.075f, 0.295f - 0.055f * lamp++, 0.155f}, 0.021f, 0.016f, Glowing(paint.Tint), 6);
}

void Furnace(MeshBuilder& m) {
    m.BevelBox({0, 0.22f, 0.135f}, {0.24f, 0.2f, 0.03f}, 0.01f, kIron);
    for (const float x : {-0.07f, 0.0f, 0.07f}) m.Box({x, 0.22f, 0.15f}, {0.038f, 0.13f, 0.012f}, kYellow);
}

void Jersey(MeshBuilder& m) {
    // The trunk widens upward, so each hoop needs the radius that belongs to its height. One
    // radius for all would sink the top hoop or leave the lowest standing off.
    Band(m, 0.1f, 0.035f, 0.17f, kPorcelain);
    Band(m, 0.175f, 0.035f, 0.18f, kPorcelain);
    Band(m, 0.25f, 0.035f, 0.19f, kPorcelain);
    Ruff(m, 4, 0.2f, kRed);
    m.MirrorX([&] { m.TaperedTube({0, 0.37f, 0.14f}, {0.045f, 0.27f, 0.16f}, 0.012f, 0.03f, kRed, 4); });
}

// The base of the four red uniforms: a belt in the given paint and a brass piece on either
// shoulder. Changing it changes all four.
void Tunic(MeshBuilder& m, Paint belt) {
    Belt(m, belt);
    m.MirrorX([&] { m.Cylinder({0.2f, 0.385f, 0}, 0.08f, 0.03f, kBrass, 6); });
}

void CrossBelts(MeshBuilder& m) {
    Tunic(m, kPorcelain);
    // One belt runs from low on one side to high on the other, and its mirror image makes the
    // cross. They meet at x 0, about y 0.222, where the brass disc covers the joint.
    m.MirrorX([&] { m.Beam({-0.1f, 0.11f, 0.122f}, {0.115f, 0.35f, 0.135f}, {0.03f, 0.04f}, kPorcelain); });
    Disc(m, {0, 0.225f, kChest}, 0.032f, 0.03f, kBrass, 6);
}

void SashAndMedal(MeshBuilder& m) {
    Tunic(m, kNavy);
    m.Beam({-0.11f, 0.1f, 0.12f}, {0.11f, 0.35f, 0.135f}, {0.03f, 0.065f}, kBlue);
    m.Extrude({-0.08f, 0.29f, kChest}, StarOutline(5, 0.045f, 0.022f), 0.02f, kYellow);
}

void Apron(MeshBuilder& m) {
    Tunic(m, kLeather);
    m.TaperedBox({0, -0.1f, 0.135f}, {0.24f, 0.02f}, {0.15f, 0.03f}, 0.38f, kCream);
}

void Frogging(MeshBuilder& m) {
    Tunic(m, kInk);
    // The width follows the height, so the bars spread toward the shoulders: about 0.10, 0.14 and
    // 0.19.
    for (const float y : {0.17f, 0.24f, 0.31f}) m.Box({0, y, kChest - 0.01f}, {y * 0.6f, 0.026f, 0.036f}, kYellow);
}

void Stripes(MeshBuilder& m) {
    // The belly reaches z 0.18, while the widest stripe, squeezed by Band, comes only to 0.152.
    // The stripes therefore end at the edge of the pale patch instead of crossing it.
    m.Ellipsoid({0, 0.2f, 0.115f}, {0.11f, 0.17f, 0.065f}, kPorcelain, 8);
    // Each pair is a height and the trunk's radius at that height, not a point.
    for (const Vec2& stripe : {Vec2{0.09f, 0.168f}, {0.18f, 0.18f}, {0.27f, 0.19f}})
        Band(m, stripe.x, 0.028f, stripe.y, kInk);
    m.Pipe({{0, 0.02f, -0.1f}, {0.12f, -0.1f, -0.2f}, {0.3f, -0.12f, -0.2f}, {0.38f, -0.02f, -0.2f}}, 0.03f, kOrange,
           5);
    m.Sphere({0.39f, 0, -0.2f}, 0.046f, kInk, 6);
}

void Cloak(MeshBuilder& m) {
    Belt(m, kMagenta);
    Ruff(m, 7, 0.24f, kMagenta);
    // The outline begins at y 0 and hangs down from there, so the tilt swings the hem while the
    // upper edge stays at the neck.
    m.At({{0, 0.39f, -0.13f}, {9, 0, 0}}, [&] {
        m.Extrude({},
                  {{-0.17f, 0},
                   {0.17f, 0},
                   {0.33f, -0.56f},
                   {0.17f, -0.48f},
                   {0, -0.58f},
                   {-0.17f, -0.48f},
                   {-0.33f, -0.56f}},
                  0.02f, kMagenta);
    });
    Cog(m, {0, 0.27f, kChest}, 0.055f, 0.03f, kBrass);
}

// The entries are positional and follow the fields of Costume: coat, sleeves, hands, trousers,
// boots. Swapped paints still compile. The two with a tin trunk end in `true` and wear flat
// plates, since round bands would not fit a box.
std::vector<Costume> Wardrobe() {
    // Binds a head to its paints, for heads that take some. Everything is captured by copy,
    // because the Modeller outlives this call.
    const auto with = [](auto head, auto... paints) { return Modeller([=](MeshBuilder& m) { head(m, paints...); }); };
    return {
        {"EnemyKnifeBoBi", with(JesterHead, kMagenta, kYellow), Motley, kMagenta, kYellow, kPorcelain, kViolet,
         kMagenta},
        {"EnemyGunBoBi", with(ClownHead, kViolet, kTeal), Pompoms, kViolet, kOrange, kPorcelain, kOrange, kViolet},
        {"EnemyKnife", with(TinHead, kGreen), Dials, kGreen, kSteel, kRed, kSteel, kRed, true},
        {"EnemyGun", with(DiverHead, kOrange), Furnace, kOrange, kSteel, kTeal, kIron, kOrange, true},
        {"EnemyKnifeBlue", with(SailorHead, kBlue), Jersey, kBlue, kBlue, Enamel(0xffcfa3), kPorcelain, kNavy},
        {"EnemyGunRed_0", DrummerHead, CrossBelts, kRed, kRed, kPorcelain, kPorcelain, kInk},
        {"EnemyGunRed_1", AdmiralHead, SashAndMedal, kRed, kRed, kPorcelain, kYellow, kNavy},
        {"EnemyGunRed_2", SapperHead, Apron, kRed, kRed, kLeather, kNavy, kLeather},
        {"EnemyGunRed_3", FiremanHead, Frogging, kRed, kRed, kYellow, kNight, kYellow},
        {"EnemyGunMask_1", with(TigerHead, kOrange), Stripes, kOrange, kOrange, kPorcelain, kOrange, kPorcelain},
        {"EnemyKnifeBlackMask", with(RavenHead, kMagenta), Cloak, kNight, kViolet, kPorcelain, kNight, kViolet},
    };
}

} // namespace

const Costume& CostumeOf(std::string_view name) {
    static const std::vector<Costume> wardrobe = Wardrobe();
    const auto costume = std::ranges::find(wardrobe, name, &Costume::Name);
    // The name must match in full, capitals included. The line below relies on Fail not returning,
    // as the end of the table cannot be dereferenced.
    if (costume == wardrobe.end()) Fail("No costume for the enemy " + std::string(name));
    return *costume;
}

} // namespace stillpoint::models
