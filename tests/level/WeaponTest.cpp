/*
 * Checks picking up, aiming, firing, throwing, reloading and upgrading of weapons in small made-up
 * layouts. Play sets up a layout with weapons lying in it, while PlayArmed starts with one in
 * hand, optionally at a given level. The tests then act through Hands or AttackAt and read the
 * outcome from the hero, the HUD and the projectiles in flight. Several tests play more than one
 * layout in turn, so each round looks up its objects anew.
 */
#include <limits>

#include "engine/physics/Physics.h"
#include "level/LevelFixture.h"
#include "level/Names.h"
#include "level/weapons/BulletMovement.h"

namespace stillpoint {
namespace {

using testing::FloatNear;
using testing::Pointwise;

class Weapons : public LevelFixture {
protected:
    /// One measure of each projectile in the air, oldest first.
    static std::vector<float> Projectiles(float (*measure)(const Object&)) {
        // The measure is a plain function pointer, so only lambdas without captures can be passed.
        std::vector<float> values;
        for (const auto* bullet : Scene::Get().Running<BulletMovement>()) values.push_back(measure(bullet->Owner()));
        return values;
    }

    // This is the raw text with its colour markup, so expected values have to contain the tags
    // too.
    static std::string Ammunition() { return JoyStickControl::instance->mBulletCountText->Value; }
};

TEST_F(Weapons, EachOneCanBePickedUpAndKills) {
    for (const auto& [key, coins] : GameData::WeaponCoin) {
        if (key == WeaponManager::kFistsName) continue;
        SCOPED_TRACE(key);
        // The prefix also covers variants such as Weapon1_1. These need the enemy within arm's
        // reach, at 2.6 instead of 8.
        const bool melee = key.starts_with("Weapon1");
        Play({{"EnemyGun", {0, 0, melee ? 2.6f : 8}}, {key, {1.5f, 0.1f, 0}}});
        ASSERT_TRUE(Hands.PickUp(Nth<Weapon>(1).Owner()));
        AttackAt(AimPointOf(Nth<Enemy>().Owner()));
        ASSERT_TRUE(FidgetUntil(IsWon, 4));
        EXPECT_EQ(Hero().KillCoin, 50);
        EXPECT_EQ(Hero().WeaponCoin, coins);
        // Comparing two booleans checks both directions: a Weapon7 kind must have left the hand,
        // and any other weapon must still be in it.
        EXPECT_EQ(Held() == nullptr, key.starts_with("Weapon7")) << "a throwing weapon is used up";
    }
}

TEST_F(Weapons, ThreePunchesKillFromAsFarAsTheAimPromises) {
    Play({{"EnemyGun", {0, 0, 2.78f}}});
    const Enemy& enemy = Nth<Enemy>();
    EXPECT_EQ(Hero().LookEnemy, enemy.Owner());
    EXPECT_TRUE(HUDCanvas::instance->FrontSightAttack->IsActive());

    ASSERT_TRUE(Hands.Attack());
    Game.Touch.Tap(*JoyStickControl::instance->Button1);
    // One hit has counted so far. Had the early tap counted too, the enemy would be below 2.
    EXPECT_EQ(enemy.GetHP(), 2) << "the second tap came too soon";
    ASSERT_TRUE(Hands.Attack());
    EXPECT_FALSE(enemy.IsDead());
    ASSERT_TRUE(Hands.Attack());
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_EQ(Hero().WeaponCoin, 0);
    // One vibration for each punch that landed, and none for the tap that came too soon.
    EXPECT_EQ(Game.Device.Vibrations, 3);
}

TEST_F(Weapons, AGunAimedAtABarrelSeesNothingThereNorBehindIt) {
    PlayArmed("Weapon2", {{"Boom2", {0, 0.55f, 3}}, {"EnemyGun", {0, 0, 5}}});
    const Object& enemy = Nth<Enemy>().Owner();
    ASSERT_TRUE(Hands.AimAt({0, 0.55f, 3}));
    const Object& eye = Hero().Eye();
    // The ray tests the enemy layer alone, so it passes through the barrel. Without this proof, a
    // crosshair that merely missed the enemy would satisfy the checks below as well.
    const auto behind = Physics::Get().Raycast(eye.Position(), eye.Forward(), 20, {layers::kEnemy});
    ASSERT_TRUE(behind && &behind->Target->Root() == &enemy) << "the crosshair's line runs on into the enemy";

    EXPECT_EQ(Hero().LookEnemy, nullptr);
    EXPECT_TRUE(HUDCanvas::instance->FrontSightFire->IsActive());
    EXPECT_TRUE(JoyStickControl::instance->mBulletIcon->IsActive());
}

TEST_F(Weapons, TheBonusBulletsComeOnceAndAnEmptyGunWaitsForAReload) {
    Play({kBystander, {"Weapon3", {0, 0.1f, 2}}});
    GameGlobal::instance->SetWeaponLevel("Weapon3", 10);
    Hero().SetBuff(Player::kExtraBullets, true);
    Weapon& rifle = Nth<Weapon>(1);
    // The level and the buff set above add four bullets in all. The base is read before the
    // pick-up, so the expected number does not depend on what picking up does to the weapon.
    const int magazine = rifle.MaxBulletAmount + 2 + 2;
    ASSERT_TRUE(Hands.PickUp(rifle.Owner()));
    AttackAt({20, 0.85f, 0});
    Fidget(1);
    // A burst takes three bullets: a magazine of 15, for example, would read 12 of 15.
    const std::string afterBurst = fmt::format("<color=#FFFF00>{}</color>/{}", magazine - 3, magazine);
    EXPECT_EQ(Ammunition(), afterBurst);

    ASSERT_TRUE(Hands.Throw());
    Fidget(4);
    ASSERT_TRUE(Hands.PickUp(rifle.Owner()));
    // The same text as before the throw shows that picking the gun up again neither refills it nor
    // adds the bonus a second time.
    EXPECT_EQ(Ammunition(), afterBurst);

    // Four bursts of three can use up 12 bullets, which has to cover all that the first burst
    // left.
    for (int burst = 0; burst < 4; ++burst) AttackAt({20, 0.85f, 0});
    Fidget(1);
    EXPECT_TRUE(rifle.IsNeedReload());
    EXPECT_EQ(rifle.GetBulletAmount(), 0);
    EXPECT_TRUE(HUDCanvas::instance->BulletTipImage->IsRunning());

    WeaponManager::instance->Reload();
    Fidget(2.5f);
    // Still empty partway through: the bullets arrive late in the reload and not when it is
    // requested.
    EXPECT_EQ(rifle.GetBulletAmount(), 0);
    Fidget(2);
    EXPECT_EQ(rifle.GetBulletAmount(), magazine);
}

TEST_F(Weapons, UpgradedThrowsFanOutEachInItsOwnWay) {
    const auto yaw = [](const Object& piece) { return SignedAngle(piece.LocalEuler().y); };
    const auto pitch = [](const Object& piece) { return SignedAngle(piece.LocalEuler().x); };
    const auto height = [](const Object& piece) { return piece.Position().y; };
    // Offsets are relative to the first piece, in the order of throwing. Weapon7 at grade 2 has
    // five darts: one straight, then pairs at 1.5 and 3 to either side.
    const struct {
        const char* Key;
        int Grade;
        float (*Measure)(const Object&);
        std::vector<float> Offsets;
    } cases[] = {
        {"Weapon7", 2, yaw, {0, 1.5f, -1.5f, 3, -3}},
        {"Weapon7_5", 3, pitch, {0, 1.5f, -3, 4.5f}},
        {"Weapon7_6", 2, height, {0, 0.1f, -0.2f}},
    };
    for (const auto& fan : cases) {
        // A grade is five levels, so grade 2 is level 10 and grade 3 is level 15.
        PlayArmed(fan.Key, {kBystander}, fan.Grade * 5);
        ASSERT_TRUE(Hands.Attack());
        std::vector<float> offsets = Projectiles(fan.Measure);
        // at throws on an empty list, so an attack that launches nothing fails the test here.
        // Subtracting the first value takes the direction of aim out of the comparison.
        const float straight = offsets.at(0);
        for (float& offset : offsets) offset -= straight;
        EXPECT_THAT(offsets, Pointwise(FloatNear(0.01f), fan.Offsets)) << fan.Key;
    }

    for (const auto& [key, count] : {std::pair{"Weapon7_7", 3}, {"Weapon4", 9}}) {
        PlayArmed(key, {kBystander}, 10);
        ASSERT_TRUE(Hands.Attack());
        Game.Step(3);
        // These two scatter without a fixed pattern, so only the count and a limit of 5 to either
        // side are checked. The next line makes sure that the pieces do not all fly alike.
        EXPECT_THAT(Projectiles(yaw), testing::AllOf(testing::SizeIs(count), testing::Each(FloatNear(0, 5)))) << key;
        EXPECT_NE(Projectiles(yaw).at(1), Projectiles(yaw).at(2));
    }
}

TEST_F(Weapons, ALevelFarAboveTheMaximumThrowsAsTheMaximum) {
    PlayArmed("Weapon7", {kBystander}, std::numeric_limits<int>::max());
    ASSERT_TRUE(Hands.Attack());
    // One dart and two for each of six grades make 1 + 2 * 6 = 13, just as level 10 with its two
    // grades gives 5.
    EXPECT_EQ(Scene::Get().Running<BulletMovement>().size(), 13u) << "two more darts for each of the six grades";
}

TEST_F(Weapons, AnUpgradedCandyLastsUntilItsLastPiece) {
    PlayArmed("Weapon7_1", {kBystander}, 10);
    EXPECT_TRUE(JoyStickControl::instance->mBulletCountIcon->IsActive());
    int thrown = 0;
    // The limit of ten ends the loop even if the candy never runs out.
    for (; Held() && thrown < 10; ++thrown) AttackAt({20, 0.85f, 0});
    EXPECT_EQ(thrown, 3);
    EXPECT_TRUE(FidgetUntil([] { return Hero().IsAnimatorState("weapon_0_idle"); }, 3));
}

TEST_F(Weapons, TheOneUseThrowablesWorkThoughNoItemIsOne) {
    for (const WeaponType type : {WeaponType::WEAPON_5, WeaponType::WEAPON_6}) {
        Play({{"EnemyGun", {0, 0, 6}}, {"Weapon7_5", {1.5f, 0.1f, 0}}});
        // No layout can name these types, so a placed Weapon7_5 is turned into one. That has to
        // happen before the pick-up, which is when the weapon in hand is set.
        Nth<Weapon>(1).Type = type;
        ASSERT_TRUE(Hands.PickUp(Nth<Weapon>(1).Owner()));
        EXPECT_EQ(WeaponManager::instance->NowWeapon(), type);
        AttackAt(AimPointOf(Nth<Enemy>().Owner()));
        EXPECT_TRUE(FidgetUntil(IsWon, 4));
        EXPECT_EQ(Held(), nullptr);
    }
}

TEST_F(Weapons, ABulletStopsAtTheNearestThingEvenInALongFrame) {
    PlayArmed("Weapon2", {{"EnemyGun", {0, 0, 4}}, {"EnemyGun", {0, 0, 4.9f}}});
    const auto shoot = [&] {
        AttackAt(Nth<Enemy>().BodyHead->Position());
        // Two units a frame, enough to pass all three.
        for (int i = 0; i < 4; ++i) {
            // The time scale follows the play, so it is set to full again before each long frame.
            Time::Get().SetScale(1);
            Game.Step(1, Time::kLongestFrame);
        }
    };
    // The pane at 3.2 and the enemies at 4 and 4.9 span 1.7 units, less than the two that a bullet
    // covers in one frame.
    Object& pane = AddBlock({0, 1, 3.2f}, {3, 2, 0.02f});
    shoot();
    EXPECT_EQ(Hero().KillCount, 0);

    pane.Destroy();
    shoot();
    EXPECT_TRUE(Nth<Enemy>(0).IsDead());
    EXPECT_FALSE(Nth<Enemy>(1).IsDead());
}

TEST_F(Weapons, AShotFiredAtAFullRunIsNotStoppedByThePlayer) {
    PlayArmed("Weapon2", {{"EnemyGun", {0, 0, 28}}});
    // More than a condition: each time RunUntil asks, it also steers forward and keeps the aim on
    // the enemy. The shot then comes at nearly full speed, when the player is most likely to run
    // into it.
    const auto runs = [&] {
        Hands.Steer(kForward);
        Hands.Look(AimPointOf(Nth<Enemy>().Owner()));
        return Time::Get().Scale() > 0.9f;
    };
    ASSERT_TRUE(Game.RunUntil(runs));
    ASSERT_TRUE(Hands.Attack());
    EXPECT_TRUE(Game.RunUntil([] { return Hero().KillCount == 1; }, 2));
}

TEST_F(Weapons, TheCandyEffectReplacesEveryHitEffect) {
    PlayArmed("Weapon2", {kBystander});
    // Chosen before the shot. Both names are counted afterwards, to show that the candy effect
    // stands in for the usual one and is not added to it.
    GameGlobal::instance->SelectedEffect = "Effect2";
    AttackAt({0, 0, 2});
    Game.Run(0.3f);
    EXPECT_EQ(CountNamed("Effect2"), 1);
    EXPECT_EQ(CountNamed("Effect"), 0);
    EXPECT_TRUE(FidgetUntil([] { return CountNamed("Effect2") == 0; }, 6));
}

} // namespace
} // namespace stillpoint
