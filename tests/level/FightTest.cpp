/*
 * Fights in the main levels, where walls and moving enemies decide when an attack can land. Enter
 * has to come first: it boots the game, selects the weapon, starts the level and passes its
 * opening. CloseIn then brings the player near an opponent and leaves the view aimed at it, ready
 * for an attack or a throw. Kills are read from KillCount and the coins they earn, injuries from
 * the hearts left.
 */
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "level/LevelFixture.h"
#include "level/Names.h"
#include "level/enemies/EnemyGirl.h"

// Every way of killing and of being hurt, in the game's own levels and by touches alone.
namespace stillpoint {
namespace {

class Fights : public LevelFixture {
protected:
    // The weapon is set after Boot, which provides GameGlobal, and before the level starts with
    // it. A failed assertion in here only leaves this method, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void Enter(int mainLevelIndex, const std::string& weapon = WeaponManager::kFistsName) {
        Game.Boot();
        GameGlobal::instance->SelectedWeapon = weapon;
        Game.StartMainLevel(mainLevelIndex);
        ASSERT_TRUE(Hands.PassOpening());
        ASSERT_EQ(WeaponManager::instance->NowWeaponName(), weapon);
    }

    /// Walks until the nearest opponent is that near and in plain view, and turns to it.
    bool CloseIn(float distance) {
        const bool there = Game.RunUntil([&] {
            // Looked up anew in each frame, because enemies move and another one may become the
            // nearest. There must be an opponent left.
            const Vec3 target = AimPointOf(*NearestOpponent());
            const Vec3 eye = Hero().Eye().Position();
            const float away = Distance(eye, target);
            // The ray ends at the target and tests scenery alone, so another enemy in between does
            // not count as cover.
            const bool seen = !Physics::Get().Raycast(eye, target - eye, away, {layers::kScenery});
            Hands.SteerTo(target);
            return seen && away < distance;
        });
        Hands.Rest();
        // The target may move on during this pause, so the aim is taken from its position
        // afterwards.
        Game.Run(0.3f);
        return there && Hands.AimAt(AimPointOf(*NearestOpponent()));
    }
};

TEST_F(Fights, FistsEachKindOfWeaponAndAThrowKill) {
    // Zero attacks stands for a throw. From is the distance to close in to, which must suit the
    // weapon's reach: 2 for fists, 7 for Weapon2.
    const struct {
        const char* Weapon;
        int Level;
        float From;
        int Attacks;
    } cases[] = {
        {"Weapon0", 2, 2, 3}, {"Weapon1", 1, 2.5f, 1}, {"Weapon2", 2, 7, 1}, {"Weapon3", 4, 7, 1},
        {"Weapon4", 7, 5, 1}, {"Weapon7", 18, 6, 1},   {"Weapon1", 2, 6, 0}, {"Weapon2", 1, 5, 0},
    };
    for (const auto& fight : cases) {
        SCOPED_TRACE(fmt::format("{} in {} attacks; none is a throw", fight.Weapon, fight.Attacks));
        ASSERT_NO_FATAL_FAILURE(Enter(fight.Level, fight.Weapon));
        ASSERT_TRUE(CloseIn(fight.From));
        for (int i = 0; i < fight.Attacks; ++i) ASSERT_TRUE(Hands.Attack());
        if (fight.Attacks == 0) {
            ASSERT_TRUE(Hands.Throw());
        }
        ASSERT_TRUE(FidgetUntil([] { return Hero().KillCount > 0; }, 2));
        const auto coins = GameData::WeaponCoin.find(fight.Weapon);
        // A weapon without an entry in the table earns nothing. Otherwise the price is multiplied
        // by the kills, since more than one enemy may have fallen by now.
        EXPECT_EQ(Hero().WeaponCoin, coins == GameData::WeaponCoin.end() ? 0 : coins->second * Hero().KillCount);
    }
}

TEST_F(Fights, OneShotSetsOffAChainOfBarrelsThatKills) {
    ASSERT_NO_FATAL_FAILURE(Enter(22, "Weapon2"));
    ASSERT_EQ(CountNamed("Boom1"), 2);
    // Copied, because the barrel itself is gone after the blast.
    const Vec3 barrel = Scene::Get().Find("Boom1")->Position();
    ASSERT_TRUE(Hands.WalkTo(barrel, 1.5f));
    // Holds the shot back until an enemy has come close enough to the barrel for the blast to
    // reach it.
    ASSERT_TRUE(FidgetUntil([&] { return Distance(NearestOpponent()->Position(), barrel) < 5; }));

    AttackAt(barrel);
    ASSERT_TRUE(FidgetUntil([] { return Hero().KillCount > 0; }, 1));
    EXPECT_EQ(CountNamed("Boom1"), 0);
    EXPECT_EQ(Hero().WeaponCoin, 0) << "the blast killed, not the bullet";
}

TEST_F(Fights, AKnifeCostsAHeart) {
    ASSERT_NO_FATAL_FAILURE(Enter(1));
    ASSERT_TRUE(CloseIn(5));
    ASSERT_TRUE(FidgetUntil(IsHurt));
    EXPECT_EQ(Hero().GetHP(), 2);
    // An active blade box on one of the enemies ties the lost heart to a knife.
    EXPECT_TRUE(std::ranges::any_of(Scene::Get().All<Enemy>(), [](Enemy* e) { return e->Weapon1Box->IsActive(); }));
}

TEST_F(Fights, ABulletCostsAHeart) {
    ASSERT_NO_FATAL_FAILURE(Enter(2));
    for (const Enemy* enemy : Scene::Get().All<Enemy>()) ASSERT_EQ(enemy->Type, WeaponType::WEAPON_3);
    ASSERT_TRUE(CloseIn(10));
    EXPECT_TRUE(FidgetUntil(IsHurt));
}

TEST_F(Fights, TheRayCostsAHeartWhileTheRestOfTheWorldStandsStill) {
    ASSERT_NO_FATAL_FAILURE(Enter(10));
    const LineRenderer& ray = *Nth<EnemyGirl>().RayLineRenderer;
    // The player does not fidget here, so the ray has to come at resting speed. Stopping on an
    // injury too makes the next check fail if the heart was lost without a ray.
    ASSERT_TRUE(Game.RunUntil([&] { return ray.IsRunning() || IsHurt(); }));
    EXPECT_TRUE(ray.IsRunning());
    EXPECT_EQ(Hero().GetHP(), 2);
}

} // namespace
} // namespace stillpoint
