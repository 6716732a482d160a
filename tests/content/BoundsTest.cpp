/*
 * Compares what an arena shows along its bounds with what stops a shot there. For each box on the
 * bounds layer, an Elevation gathers the scenery triangles close to the box's face, and wherever
 * they look like a solid wall, a collider of the scenery or backstop layer must be near. A
 * separate test plays a pier level, firing one shot at a hut and one out to sea, then throwing the
 * gun and checking that it stays aboard.
 */
#include <gtest/gtest.h>

#include "content/SceneLayouts.h"
#include "content/templates/Layers.h"
#include "core/SceneLoadManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "level/player/Player.h"
#include "level/weapons/BulletMovement.h"
#include "level/weapons/Weapon.h"
#include "support/Pilot.h"

namespace stillpoint {
namespace {

/// How far before and behind the face of the bounds a wall may stand.
constexpr float kBefore = 0.25f, kBehind = 0.6f;

/// What is seen of an arena close to one wall of its bounds, flattened onto that wall.
class Elevation {
public:
    // Turns each triangle into the wall's own frame, where x runs along the wall, y up and z out
    // of its face. Only triangles with all three corners between the two limits are kept, so a
    // floor piece reaching far into the arena is left out.
    Elevation(const Object& arena, Vec3 origin, Quat turn) {
        const Quat back = Inverse(turn);
        for (const MeshRenderer* looks : arena.AllInChildren<MeshRenderer>()) {
            if (!looks->IsScenery || looks->Materials.front().Kind != Shading::Lit) continue;
            const Mesh& mesh = *looks->Shape;
            const Vec3 shift = arena.Position() - origin;
            const auto corner = [&](std::size_t i) { return back * (mesh.Vertices[mesh.Indices[i]].Position + shift); };
            for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
                const std::array face{corner(i), corner(i + 1), corner(i + 2)};
                if (std::ranges::all_of(face, [](Vec3 point) { return point.z < kBefore && point.z > -kBehind; }))
                    mFaces.push_back({face[0], face[1], face[2]});
            }
        }
    }

    /// Whether there is something at every point round `spot`, which is not so of a railing or a rope.
    bool IsWallAt(Vec2 spot) const {
        // The four points span 0.6 each way, so a thin bar cannot lie under all of them. Different
        // triangles may cover different points.
        return std::ranges::all_of(std::array<Vec2, 4>{{{-0.3f, 0.21f}, {0.1f, 0.3f}, {0.3f, -0.1f}, {-0.2f, -0.3f}}},
                                   [&](Vec2 aside) { return Covers(spot + aside); });
    }

    bool Covers(Vec2 spot) const {
        // True if the spot lies strictly left of the line from a to b. With corners (0, 0), (1,
        // 0), (0, 1) and spot (0.25, 0.25), the three tests read 0.25 > 0, -0.25 > -0.75 and 0 >
        // -0.25, so it is covered. A triangle wound clockwise in this frame never covers anything.
        const auto isLeft = [&](Vec2 a, Vec2 b) { return (b.x - a.x) * (spot.y - a.y) > (b.y - a.y) * (spot.x - a.x); };
        return std::ranges::any_of(mFaces, [&](const std::array<Vec2, 3>& face) {
            return isLeft(face[0], face[1]) && isLeft(face[1], face[2]) && isLeft(face[2], face[0]);
        });
    }

private:
    std::vector<std::array<Vec2, 3>> mFaces;
};

class BoundsTest : public testing::TestWithParam<std::size_t> {
protected:
    TestEngine mEngine;
    Object& mRoot = arenas::Build(arenas::Plans()[GetParam()]);
};

TEST_P(BoundsTest, EveryWallThatIsSeenAlongThemStopsShots) {
    // The bounds layer is not among these, so the bound being examined cannot pass for the wall
    // that should stop the shot.
    const LayerMask met{layers::kScenery, layers::kBackstop};
    for (const BoxCollider* bound : mRoot.AllInChildren<BoxCollider>()) {
        const Object& wall = bound->Owner();
        if (wall.Layer != layers::kBounds) continue;
        const Vec3 foot = Flat(wall.Position()) + wall.Forward() * (bound->Size.z / 2) + mRoot.Position();
        const Elevation seen(mRoot, foot, wall.Rotation());
        // Keeps the probes of IsWallAt, which reach 0.3 aside, off the ends of the wall. A wall 10
        // long is sampled at x = -4.3, -3, -1.7, -0.4, 0.9, 2.2 and 3.5; one of 1.2 or less is not
        // sampled.
        for (float x = 0.7f - bound->Size.x / 2; x < bound->Size.x / 2 - 0.5f; x += 1.3f) {
            for (const float y : {0.85f, 1.8f, 2.8f}) {
                if (!seen.IsWallAt({x, y})) continue;
                const Vec3 place = foot + wall.Right() * x + kUp * y;
                EXPECT_FALSE(Physics::Get().OverlapSphere(place, kBehind, met).empty()) << "not at " << Shown(place);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, BoundsTest, EachScene(), SceneName);

TEST(Pier, ShotsFlyOutToSeaButStopAtTheHutAndAThrownGunStaysAboard) {
    constexpr float kSouthEdge = -10, kHutFront = 8.75f;
    TestGame game({.Saved = {{"GameHelp", 1}}, .FirstScene = ""});
    game.StartMainLevel(19);
    const std::vector<ObjectEntry> layout{{"Role", "6.5", "1.03", "-7", "0", "0", "0"},
                                          {"Weapon2", "6.5", "0.45", "-8.5", "0", "0", "0"},
                                          {"EnemyGun", "-6", "0.33", "7", "0", "0", "0"}};
    SceneLoadManager::instance.SceneObjects = layout;
    SceneLoader::Get().Load("016");
    game.Step(2);
    Pilot pilot(game);
    ASSERT_TRUE(pilot.PassOpening());
    const Ref<Object> gun = Scene::Get().Find("Weapon2");
    ASSERT_TRUE(gun && pilot.PickUp(*gun));

    // Where the shot was last seen.
    const auto fire = [&](Vec3 target) {
        Vec3 last(0);
        EXPECT_TRUE(pilot.AimAt(target));
        // Overwrites the place as long as the bullet's look is active, so the last one stays when
        // the bullet is gone.
        game.Present = [&] {
            for (const BulletMovement* bullet : Scene::Get().Running<BulletMovement>()) {
                if (bullet->PlayerLook->IsActive()) last = bullet->Owner().Position();
            }
        };
        EXPECT_TRUE(pilot.Attack());
        game.Run(6);
        // The callback refers to a local variable, so it must be taken off before this function
        // returns.
        game.Present = nullptr;
        return last;
    };
    EXPECT_NEAR(fire({20, 1.5f, -7}).x, kHutFront, 0.5f);
    // The player starts at z = -7, so the shot has to pass the edge at -10 and get beyond -12
    // without being stopped.
    EXPECT_LT(fire({6.5f, 1.5f, -30}).z, kSouthEdge - 2);

    ASSERT_TRUE(pilot.Throw());
    game.Run(10);
    ASSERT_TRUE(gun);
    EXPECT_GT(gun->Position().z, kSouthEdge);
    EXPECT_GT(gun->Position().y, 0);
}

} // namespace
} // namespace stillpoint
