/*
 * Throws weapons and checks whom they kill, how far they fly and where they come to rest. The
 * intro leaves the player at the origin facing the nearest enemy, mostly along +z, so a weapon's z
 * is the distance it has flown. A reference to the held weapon is taken before the throw, because
 * the hand is empty afterwards. Fidget then lets the flight play out, since a resting player would
 * all but freeze it.
 */
#include "content/templates/Layers.h"
#include "engine/physics/RigidBody.h"
#include "level/LevelFixture.h"

namespace stillpoint {
namespace {

using Throws = LevelFixture;

TEST_F(Throws, AThrowKillsAndTheWeaponCanBeFetched) {
    for (const std::string key : {"Weapon1", "Weapon1_2", "Weapon2", "Weapon3", "Weapon4"}) {
        SCOPED_TRACE(key);
        PlayArmed(key, {{"EnemyGun", {0, 0, 7}}, kBystander});
        const Object& weapon = Held()->Owner();
        ASSERT_TRUE(Hands.AimAt(AimPointOf(Nth<Enemy>().Owner())));
        ASSERT_TRUE(Hands.Throw());
        ASSERT_TRUE(FidgetUntil([] { return Hero().KillCount == 1; }, 3));
        // Exactly one enemy has died, so the coins equal the weapon's price once.
        EXPECT_EQ(Hero().WeaponCoin, GameData::WeaponCoin.at(key));
        Fidget(3);
        // A height under 0.5 means that the weapon lies on the floor, where it can be picked up.
        EXPECT_LT(weapon.Position().y, 0.5f);
        EXPECT_TRUE(Hands.PickUp(weapon));
    }
}

TEST_F(Throws, AThrowThatFellsTheLastEnemyAfterTheDefeatWinsForGood) {
    for (const bool givesUp : {false, true}) {
        SCOPED_TRACE(givesUp ? "after No" : "while a revival is offered");
        // The countdown leaves one real second, and 9.5 is just within the ten units of a throw,
        // so the weapon is still in the air when time is up.
        PlayArmed("Weapon1", {{"EnemyGun", {0, 0, 9.5f}}}, 0, "Countdown:1");
        ASSERT_TRUE(Hands.AimAt(AimPointOf(Nth<Enemy>().Owner())));
        ASSERT_TRUE(Hands.Throw());
        // Time runs out while the knife hangs in the air, and the pause lets it fly on.
        ASSERT_TRUE(Game.RunUntil(IsLost));
        if (givesUp) {
            ASSERT_TRUE(Game.RunUntil([] { return FindButton("NoButton") != nullptr; }));
            ASSERT_TRUE(Game.Touch.TapButton("NoButton"));
            ASSERT_TRUE(GameMenu::instance->Fail->IsActive());
            ASSERT_FALSE(IsWon()) << "the knife has yet to land, or its win to open";
        }
        ASSERT_TRUE(Game.RunUntil(IsWon, 2));
        // Gives anything still delayed the chance to bring the Fail panel back over the win.
        Game.Run(11);
        EXPECT_FALSE(GameMenu::instance->Fail->IsActive());
        const double coins = GameGlobal::instance->Coin;
        ASSERT_TRUE(Game.Touch.TapButton("GetButton"));
        EXPECT_GT(GameGlobal::instance->Coin, coins);
    }
}

TEST_F(Throws, AThrowFliesTenAndAPowerfulOneFifteen) {
    for (const bool powerful : {false, true}) {
        PlayArmed("Weapon2", {kBystander});
        // Set anew in each pass, after PlayArmed has started a new level with a new player.
        Hero().SetBuff(Player::kPowerfulThrowing, powerful);
        const Object& weapon = Held()->Owner();
        ASSERT_TRUE(Hands.Throw());
        // Gravity is off during the straight flight. The frame in which it comes on marks the end
        // of the throw's range, before the weapon drops.
        ASSERT_TRUE(FidgetUntil([&] { return weapon.Get<RigidBody>()->UseGravity; }));
        EXPECT_NEAR(weapon.Position().z, powerful ? 15 : 10, 0.7f);
    }
}

TEST_F(Throws, AThrowRightAfterThePickUpFliesStraight) {
    Play({kBystander, {"Weapon1", {0, 0.1f, 12}}});
    const Object& weapon = *Scene::Get().Find("Weapon1");
    ASSERT_TRUE(Hands.WalkTo({0, 0, 10}));
    ASSERT_TRUE(Hands.AimAt(weapon.Position()));
    // One thumb on each button: the weapon leaves before its flight into the hand is over.
    Game.Touch.Tap(*JoyStickControl::instance->Button1);
    // Called directly with no frame stepped since the tap, so the weapon is still on its way to
    // the hand.
    WeaponManager::instance->Throw();
    Game.Run(0.35f);
    // Without a parent the weapon is free of the hand. It must also be ahead of the player at z =
    // 10 and not drawn back to it.
    ASSERT_EQ(weapon.Parent(), nullptr);
    EXPECT_GT(weapon.Position().z, 10);
}

TEST_F(Throws, AThrowEndsTheSwing) {
    PlayArmed("Weapon1", {kBystander});
    ASSERT_TRUE(Hands.Attack());
    // Proves that the swing had begun; otherwise the box would be off after the throw in either
    // case.
    ASSERT_TRUE(WeaponManager::instance->Weapon1Box->IsActive());
    ASSERT_TRUE(Hands.Throw());
    EXPECT_FALSE(WeaponManager::instance->Weapon1Box->IsActive());
}

TEST_F(Throws, AWeaponGivenByABuffDropsTheOldOneHarmlessly) {
    PlayArmed("Weapon1_1", {{"EnemyGun", {0, 0, 1.5f}}});
    const Object& pipe = Held()->Owner();
    Hero().SetBuff(Player::kKatana, true);
    Fidget(1.5f);
    EXPECT_EQ(WeaponManager::instance->NowWeaponName(), "Weapon1");
    EXPECT_EQ(pipe.Parent(), nullptr);
    // The old weapon has gone past the enemy at 1.5 without killing it.
    EXPECT_GT(pipe.Position().z, 1.5f);
    EXPECT_EQ(Hero().KillCount, 0);

    const Weapon* katana = Held();
    Hero().SetBuff(Player::kRandomWeapon, true);
    // Compares the objects and not their names: the katana in hand must have been replaced by
    // another weapon.
    EXPECT_THAT(Held(), testing::AllOf(testing::NotNull(), testing::Ne(katana)));
}

TEST_F(Throws, AWeaponThatFallsOutOfTheLevelComesBack) {
    Play({kBystander, {"Weapon2", {3, 0.1f, 0}}});
    Object& pistol = *Scene::Get().Find("Weapon2");
    // Puts the weapon below the floor. It has to return to the place where the layout set it down.
    pistol.SetPosition({3, -5, 0});
    Fidget(4);
    EXPECT_LT(Distance(pistol.Position(), {3, 0.1f, 0}), 0.3f);
}

// A weapon has no box for the first unit of its flight.
TEST_F(Throws, AWeaponStaysOnTheThrowersSideOfAThinWallOrABound) {
    // Only the first entry names its type; the list takes it from there and converts the others.
    for (const auto& [key, layer] : {std::pair("Weapon1_2", layers::kScenery),
                                     {"Weapon2", layers::kScenery},
                                     {"Weapon3", layers::kScenery},
                                     {"Weapon2", layers::kBounds}}) {
        // The first two walls stand within that first unit. Seen at 50 degrees the way to a wall
        // is longer: the one at 0.9 is met after about 1.4.
        for (const float wall : {0.35f, 0.9f, 1.5f, 1.9f, 3.0f}) {
            for (const float yaw : {0.0f, 50.0f}) {
                SCOPED_TRACE(fmt::format("{} from {} at {} degrees", key, wall, yaw));
                PlayArmed(key, {kBystander});
                // The block is 0.1 thick and centred 0.05 farther on, so its near face lies
                // exactly at the tested distance.
                AddBlock({0, 3, wall + 0.05f}, {40, 6, 0.1f}).Layer = layer;
                const Object& weapon = Held()->Owner();
                Hero().SetRotation(yaw, 0);
                ASSERT_TRUE(Hands.Throw());
                Fidget(2);
                EXPECT_LT(weapon.Position().z, wall);
                EXPECT_LT(weapon.Position().y, 0.5f);
            }
        }
    }
}

TEST_F(Throws, APointBlankThrowKillsAndStopsAtTheWallBehind) {
    for (const char* key : {"Weapon1", "Weapon2", "Weapon4"}) {
        // At 0.7 the enemy stands within the first unit of flight, where the weapon has no box
        // yet, and must be hit all the same.
        for (const float distance : {0.7f, 1.2f, 1.8f}) {
            SCOPED_TRACE(fmt::format("{} from {}", key, distance));
            PlayArmed(key, {{"EnemyGun", {0, 0, distance}}, kBystander});
            AddBlock({0, 3, distance + 0.5f}, {40, 6, 0.1f});
            const Object& weapon = Held()->Owner();
            ASSERT_TRUE(Hands.Throw());
            Fidget(2);
            EXPECT_EQ(Hero().KillCount, 1);
            // The limit is the middle of the wall, half a unit behind the enemy.
            EXPECT_LT(weapon.Position().z, distance + 0.5f);
        }
    }
}

TEST_F(Throws, AWeaponBouncesOffTheBoss) {
    PlayArmed("Weapon2", {{"Girl", {0, 0, 4}}});
    const Object& weapon = Held()->Owner();
    ASSERT_TRUE(Hands.Throw());
    Fidget(2);
    // The boss stands at 4, so the weapon must come to rest at least 1.2 short of her, on the
    // player's side.
    EXPECT_LT(weapon.Position().z, 2.8f);
}

TEST_F(Throws, AFallenEnemysWeaponLandsBetweenItAndThePlayer) {
    for (const float distance : {3.0f, 9.0f, 18.0f, 30.0f}) {
        Play({{"EnemyGun", {distance, 0, 0}}, kBystander});
        // The player starts with bare fists, so the first weapon made belongs to the first enemy.
        const Object& rifle = Nth<Weapon>().Owner();
        Nth<Enemy>().Dead(nullptr, false, {}, "boom");
        Fidget(4);
        // The share of the way from the player must lie between 0.15 and 0.75. For an enemy at 30
        // that is anywhere from 4.5 to 22.5.
        EXPECT_THAT(rifle.Position().x / distance, testing::FloatNear(0.45f, 0.3f)) << distance;
        EXPECT_LT(std::abs(rifle.Position().z), 1.5f) << distance;
    }
}

} // namespace
} // namespace stillpoint
