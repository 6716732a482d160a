/*
 * Registers the item pictures and sets up the subject of each. A subject is a Modeller, a function
 * that fills a MeshBuilder; AddItemPictures wraps it in a Picture that builds the mesh and hands
 * it to DrawPortrait whenever it is asked to draw at some scale. The viewer looks along +z, so a
 * subject's front has to face -z, and whatever has a smaller z is nearer.
 */
#include "content/models/ItemPictures.h"

#include "content/animations/EnemyMoves.h"
#include "content/models/AutomatonShapes.h"
#include "content/models/Emitters.h"
#include "content/models/HandShapes.h"
#include "content/models/Portrait.h"
#include "content/models/Weapons.h"
#include "engine/scene/Catalogue.h"
#include "engine/ui/Picture.h"

// Each subject is set up to be seen along +z.
namespace stillpoint::models {
namespace {

// Sizes at scale 1. Looks are taller than wide because they show standing figures.
constexpr Vec2 kPictureSize{256, 192};
constexpr Vec2 kLookSize{160, 212};

/// Points to the upper right, showing its flank or, if it lies flat, its face.
Modeller WeaponSubject(std::string key, float rise, bool liesFlat) {
    // Captures by value, because the Modeller runs long after the arguments are gone.
    return [=](MeshBuilder& m) {
        // Yaw 102 swings the muzzle or point from +z to the right and 12 degrees towards the
        // viewer. A flat weapon is rolled by 90 degrees as well, or only its edge would show.
        m.At({.Angles = {-14, 0, rise}}, [&] { m.Append(*WeaponMesh(key), {.Angles = {0, 102, liesFlat ? -90 : 0}}); });
    };
}

void Fists(MeshBuilder& m) {
    // Read the frames from the inside out: roll 95 lays the thumb inward, pitch -112 points the
    // knuckles up with the back of the hand to the viewer, and roll 12 leans the fist towards the
    // middle. MirrorX makes the left hand.
    m.MirrorX([&] {
        m.At({{0.085f, 0, 0}, {0, 0, 12}}, [&] {
            m.At({.Angles = {-112, 0, 0}}, [&] {
                m.At({.Angles = {0, 0, 95}}, [&] {
                    Fist(m);
                    m.At({{0.018f, 0, -0.075f}, {}, {1, 1, 0.8f}}, [&] { Sleeve(m, 0.11f); });
                });
            });
        });
    });
}

/// A star of light with the shapes flying from it by turns.
void Burst(MeshBuilder& m, Color light, const std::vector<SharedMesh>& shapes, const std::vector<Color>& colors) {
    // The large star is at z = 1 and the small one at 0.9, both behind the pieces, which fly at z
    // = 0.
    m.Extrude({0, 0, 1}, StarOutline(9, 0.85f, 0.48f), 0.01f, Glowing(light));
    m.Extrude({0, 0, 0.9f}, StarOutline(9, 0.55f, 0.3f), 0.01f, Glowing(Rgb(0xfffbe8)));
    constexpr int kPieces = 8;
    for (int i = 0; i < kPieces; ++i) {
        // The 0.3 starts the ring at 13.5 degrees, so no piece sits exactly level or upright. The
        // ring is an ellipse, 1.15 by 0.82, to suit a wide picture.
        const float angle = 2 * kPi * (i + 0.3f) / kPieces;
        const MeshPlace place{Vec3(1.15f * std::cos(angle), 0.82f * std::sin(angle), 0),
                              {20, 25.0f * (i % 3 - 1), Degrees(angle) - 60},
                              Vec3(i % 2 ? 0.62f : 0.76f)};
        // Shapes and colours are both picked by index modulo their count, so neither list may be
        // empty. With lists of equal length a shape keeps its colour.
        const Color color = colors[i % colors.size()];
        const auto tint = [&](Vec3, Paint paint) {
            // Multiplies, so differences between a shape's own paints survive the tint.
            paint.Tint = {paint.Tint.R * color.R, paint.Tint.G * color.G, paint.Tint.B * color.B};
            return paint;
        };
        m.Repaint(tint, [&] { m.Append(*shapes[i % shapes.size()], place); });
    }
}

void Cogs(MeshBuilder& m) {
    Burst(m, Rgb(0xffb02e), {CogBit(), SpringBit(), CogBit(), ShardBit()},
          {kBrass.Tint, kSteel.Tint, kCopper.Tint, kRed.Tint});
}

void Sweets(MeshBuilder& m) {
    Burst(m, Rgb(0xff8fbf), {SweetBit(), SweetBit(), LollipopBit(), StarBit()},
          {Rgb(0x4fe0c0), Rgb(0x9d7bff), Color{}, Rgb(0xffd84a)});
}

void Stage(MeshBuilder& m, float radius) {
    constexpr int kSides = 20;
    m.Cylinder({0, -0.13f, 0}, radius, 0.1f, Enamel(0x17565e), kSides);
    m.Cylinder({0, -0.04f, 0}, radius + 0.02f, 0.03f, kBrass, kSides);
    m.Cylinder({0, -0.02f, 0}, radius - 0.03f, 0.02f, Enamel(0xb83a3a), kSides);
}

/// The knife enemy of a look on a stage, and its gun enemy half a step behind. A look may have only one of them.
Modeller LookSubject(std::string knife, std::string gun) {
    return [=](MeshBuilder& m) {
        // With both figures present, the knife goes left and nearer, the gun right and further
        // back. A single figure stands in the middle, and the stage shrinks from a radius of 0.584
        // to 0.44.
        const Vec3 apart = knife.empty() || gun.empty() ? Vec3(0) : Vec3(0.24f, 0, 0.24f);
        m.At({.Angles = {-12, 0, 0}}, [&] {
            Stage(m, 0.44f + 0.6f * apart.x);
            if (!knife.empty()) {
                // 180 degrees would face the viewer squarely; 168 here and 192 below turn the two
                // figures 12 degrees towards each other. The gun figure is also mirrored in x.
                m.At({-apart, {0, 168, 0}},
                     [&] { PosedAutomaton(m, CostumeOf(knife), animations::Brandishing(), *WeaponMesh("Weapon1")); });
            }
            if (!gun.empty()) {
                m.At({apart, {0, 192, 0}, {-1, 1, 1}},
                     [&] { PosedAutomaton(m, CostumeOf(gun), animations::Shouldering(), *WeaponMesh("Weapon3")); });
            }
        });
    };
}

} // namespace

void AddItemPictures(Catalogue& catalogue) {
    const auto add = [&](const std::string& key, Modeller subject, Vec2 size = kPictureSize) {
        // Both closures copy what they use, since they outlive this call; `catalogue` is touched
        // only while registering.
        catalogue.AddMedia<Picture>("Images/Weapon/" + key, [=] {
            return Picture(size, [=](float scale) {
                MeshBuilder m;
                subject(m);
                // Rounds up to whole pixels: at scale 1.3 a look of 160 by 212 becomes 208 by 276.
                const Vec2 pixels = glm::ceil(size * scale);
                return DrawPortrait(m.Build(), static_cast<int>(pixels.x), static_cast<int>(pixels.y));
            });
        });
    };
    add("Weapon0", Fists);
    for (const char* key : {"Weapon1", "Weapon1_1", "Weapon1_2"}) add(key, WeaponSubject(key, 33, false));
    for (const char* key : {"Weapon2", "Weapon2_1", "Weapon3", "Weapon4"}) add(key, WeaponSubject(key, 16, false));
    for (const char* key :
         {"Weapon7", "Weapon7_1", "Weapon7_2", "Weapon7_3", "Weapon7_4", "Weapon7_5", "Weapon7_6", "Weapon7_7"})
        add(key, WeaponSubject(key, 35, true));
    add("Effect1", Cogs);
    add("Effect2", Sweets);
    add("Avater1", LookSubject("EnemyKnife", "EnemyGun"), kLookSize);
    add("Avater2", LookSubject("EnemyKnifeBlue", "EnemyGunRed_0"), kLookSize);
    add("Avater3", LookSubject("", "EnemyGunMask_1"), kLookSize);
    add("Avater4", LookSubject("EnemyKnifeBlackMask", ""), kLookSize);
    add("Avater5", LookSubject("EnemyKnifeBoBi", "EnemyGunBoBi"), kLookSize);
}

} // namespace stillpoint::models
