#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "level/LevelFixture.h"

namespace stillpoint {
namespace {

constexpr Vec2 kScreen{1280, 720};

/// A weapon lying free, as the player sees it.
class PickUpLooks : public LevelFixture {
protected:
    static Object& Model(Object& weapon) { return *weapon.Find("Modle"); }

    /// The screen's pixels spanned by what is drawn of a weapon's model, the longer way.
    static float DrawnSize(Object& weapon) {
        const Object& model = Model(weapon);
        const Extent box = model.Get<MeshRenderer>()->Shape->Bounds;
        Extent seen;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local{corner & 1 ? box.Max.x : box.Min.x, corner & 2 ? box.Max.y : box.Min.y,
                             corner & 4 ? box.Max.z : box.Min.z};
            seen.Include(Vec3(*Camera::Main()->ToScreen(model.ToWorld(local), kScreen), 0));
        }
        return std::max(seen.Size().x, seen.Size().y);
    }

    /// Whether a ball at `point` shows over a figure's head.
    static bool IsNear(Vec3 point, float radius, const Enemy& figure) {
        constexpr float kHeadRadius = 0.2f;
        const Camera& camera = *Camera::Main();
        const Vec3 eye = camera.Owner().Position(), head = figure.BodyHead->Position();
        const float apart = Distance(*camera.ToScreen(point, kScreen), *camera.ToScreen(head, kScreen));
        const float focus = kScreen.y / 2 / std::tan(Radians(camera.FieldOfView) / 2);
        return apart < focus * (radius / Distance(point, eye) + kHeadRadius / Distance(head, eye));
    }
};

TEST_F(PickUpLooks, AWeaponFifteenUnitsAwayReadsAndComesToTheHandAtItsOwnSize) {
    Play({kBystander, {"Weapon7", {0, 0.1f, 15}}});
    Object& dart = *Scene::Get().Find("Weapon7");
    // Over a sway to and fro. At the size it has in the hand it would span about 17 pixels.
    float least = DrawnSize(dart);
    for (int frame = 0; frame < 120; ++frame) {
        Game.Step();
        least = std::min(least, DrawnSize(dart));
    }
    EXPECT_GT(least, 30);
    EXPECT_EQ(dart.Find(Weapon::kPickUpBoxName)->Scale(), Vec3(1)) << "the reach grew with the look";

    ASSERT_TRUE(Hands.PickUp(dart));
    Game.Run(0.5f);
    EXPECT_EQ(Model(dart).LocalScale(), Vec3(1));
    EXPECT_EQ(Model(dart).LocalPosition(), Vec3(0));
    EXPECT_FALSE(dart.Find("Glow")->IsActive());
}

TEST_F(PickUpLooks, TheLookKeepsOffTheFaceOfAFigureBehindTheWeaponAndComesBackWhenItIsGone) {
    // The bystander stands aside, so that only one figure is behind the weapon.
    Level.Start(Game, {{"EnemyGun", {-12, 0, 26}}, {"EnemyGun", {0, 0, 8}}, {"Weapon7_1", {0, 0.6f, 6.5f}}});
    // A low table, from which the pointer would hang before the figure's face.
    AddBlock({0, 0.25f, 6.5f}, {1, 0.5f, 0.6f});
    ASSERT_TRUE(Hands.PassOpening());
    Game.Run(1);
    Object& candy = *Scene::Get().Find("Weapon7_1");
    Object& pointer = *candy.Find("Beacon");
    const Enemy& figure = Nth<Enemy>(1);
    ASSERT_GT(candy.Position().y, 0.45f) << "fell off the table";

    EXPECT_FALSE(pointer.IsActive() && IsNear(pointer.Position(), 0.15f * pointer.LocalScale().x, figure));
    EXPECT_EQ(Model(candy).LocalScale(), Vec3(1)) << "grown, it would hide the face";

    figure.Owner().Destroy();
    Game.Run(0.5f);
    EXPECT_TRUE(pointer.IsActive());
    EXPECT_GT(Model(candy).LocalScale().x, 1);
}

} // namespace
} // namespace stillpoint
