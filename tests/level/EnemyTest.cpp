/*
 * Sets knife enemies, gunners, barrels and the boss in small layouts and checks who is hurt, who
 * dies and what remains in the scene. The world all but stands still while the player rests, so
 * Fidget and FidgetUntil are used to let enemies act, and Game.Run to let real time pass with
 * hardly any scaled time. AttackAt aims, waits until the weapon is ready and then strikes or
 * fires. Damage is read from the player's three hearts, and kills from the enemies and the
 * counters.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "level/LevelFixture.h"
#include "level/enemies/EnemyGirl.h"
#include "level/player/PlayerHit.h"
#include "level/weapons/BulletMovement.h"

namespace stillpoint {
namespace {

class Enemies : public LevelFixture {
protected:
    // Counts running bullets whoever fired them, so it points to an enemy only while the player
    // has not shot.
    static bool IsShotFired() { return Count<BulletMovement>() > 0; }
};

TEST_F(Enemies, AKnifeEnemyRunsUpAndStrikesOnceInAnAttack) {
    Play({{"EnemyKnife", {0, 0, 10}}});
    ASSERT_TRUE(FidgetUntil(IsHurt, 8));
    EXPECT_NEAR(Distance(Nth<Enemy>().Owner().Position(), HeroPosition()), 2.45f, 0.1f);
    Fidget(0.1f);
    EXPECT_TRUE(PlayerHit::instance->Tip->IsActive());
    // The hit changes the camera's viewport for a while; it must end up at exactly the full
    // rectangle again.
    EXPECT_NE(Hero().MainCamera->Viewport, (Rect{0, 0, 1, 1}));

    Fidget(1.5f);
    EXPECT_EQ(Hero().GetHP(), 2);
    // Hearts are indexed from zero, so the first one lost of three is number 2.
    EXPECT_FALSE(HUDCanvas::instance->HeartImages.at(2)->IsRunning());
    EXPECT_FALSE(PlayerHit::instance->Tip->IsActive());
    EXPECT_EQ(Hero().MainCamera->Viewport, (Rect{0, 0, 1, 1}));
}

TEST_F(Enemies, ThoseSetDownTogetherDoNotRunInStep) {
    Play({{"EnemyKnife", {-2, 0, 15}}, {"EnemyKnife", {0, 0, 15}}, {"EnemyKnife", {2, 0, 15}}});
    std::vector<float> phases;
    for (const Enemy* enemy : Scene::Get().All<Enemy>()) {
        phases.push_back(enemy->Owner().Get<Animator>()->NormalizedTime());
    }
    // Phases are fractions of the animation, so the enemies must be spread over more than a tenth
    // of it.
    EXPECT_GT(std::ranges::max(phases) - std::ranges::min(phases), 0.1f);
}

TEST_F(Enemies, SteppingBackEscapesTheKnife) {
    Play({{"EnemyKnife", {0, 0, 3}}});
    Fidget(1);
    ASSERT_TRUE(Hands.WalkTo({0, 0, -4}));
    EXPECT_FALSE(FidgetUntil(IsHurt, 1.5f));
    EXPECT_TRUE(FidgetUntil(IsHurt, 6)) << "it takes up the chase again";
}

TEST_F(Enemies, ABurstCostsOneHeartAndOnlyComesFromWithinTwenty) {
    Play({{"EnemyGun", {0, 0, 21}}});
    EXPECT_FALSE(FidgetUntil(IsShotFired, 4));
    ASSERT_TRUE(Hands.WalkTo({0, 0, 10}));
    ASSERT_TRUE(FidgetUntil(IsHurt));
    // Leaves time for the rest of the burst to arrive, which must not cost a second heart.
    Fidget(1.2f);
    EXPECT_EQ(Hero().GetHP(), 2);
}

TEST_F(Enemies, ABulletCreepsPastAPlayerWhoHasSteppedAside) {
    Play({{"EnemyGun", {0, 0, 12}}});
    ASSERT_TRUE(FidgetUntil(IsShotFired));
    const Ref<BulletMovement> bullet = Nth<BulletMovement>();
    EXPECT_TRUE(bullet->EnemyLook->IsActive());
    ASSERT_TRUE(Hands.WalkTo({3, 0, 0}));
    // Lets the time scale sink back to 0.03 before the bullet is measured.
    Game.Run(0.5f);

    const Vec3 before = bullet->Owner().Position();
    Game.Run(1);
    // In one real second at scale 0.03 the bullet covers 0.3, which is a speed of 10 per scaled
    // second. The 13 units from z = 12 to z = -1 thus fit well into the 60 seconds allowed below.
    EXPECT_NEAR(Distance(bullet->Owner().Position(), before), 0.3f, 0.01f);
    EXPECT_TRUE(Game.RunUntil([&] { return bullet->Owner().Position().z < -1; }, 60));
    EXPECT_FALSE(IsHurt());
}

TEST_F(Enemies, TheirBulletsHarmNeitherEachOtherNorBarrels) {
    // The gunners stand in one line, so the one at 19 has to shoot past the one at 14, and the
    // barrel lies in the path of both. The one at 25 is out of range.
    Play({{"EnemyGun", {0, 0, 25}}, {"EnemyGun", {0, 0, 19}}, {"EnemyGun", {0, 0, 14}}, {"Boom2", {0, 0.55f, 5}}});
    Fidget(6);
    EXPECT_EQ(Hero().EnemyCount, 3);
    EXPECT_EQ(CountNamed("Boom2"), 1);
    EXPECT_FALSE(IsHurt());
}

TEST_F(Enemies, AHeadShotTakesTheHeadOffAndTheDroppedRifleWorks) {
    PlayArmed("Weapon7_5", {{"EnemyGun", {0, 0, 6}}, kBystander});
    const Ref<Enemy> enemy = Nth<Enemy>();
    // Taken while the enemy still holds the rifle. It is used after the corpse is gone, so the
    // rifle must have left its owner by then.
    const Weapon& rifle = *enemy->WeaponHolder->GetInChildren<Weapon>();
    AttackAt(enemy->BodyHead->Position());
    ASSERT_TRUE(FidgetUntil([&] { return enemy->IsDead(); }, 2));
    EXPECT_TRUE(HUDCanvas::instance->Kill1->IsActive());
    EXPECT_FALSE(enemy->BodyHeadModel->IsActiveInScene());
    EXPECT_TRUE(enemy->BodyTrunkModel->IsActiveInScene());
    EXPECT_EQ(CountNamed("SeveredPart"), 1);

    // Four real seconds at rest are only about 0.12 of scaled time.
    Game.Run(4);
    EXPECT_FALSE(HUDCanvas::instance->Kill1->IsActive()) << "banners play on real time";
    ASSERT_TRUE(enemy) << "corpses go on scaled time";
    ASSERT_TRUE(FidgetUntil([&] { return !enemy; }, 5));
    EXPECT_EQ(CountNamed("SeveredPart"), 0);

    ASSERT_TRUE(Hands.PickUp(rifle.Owner()));
    AttackAt(AimPointOf(*NearestOpponent()));
    ASSERT_TRUE(Game.RunUntil(IsShotFired, 1));
    EXPECT_TRUE(Nth<BulletMovement>().PlayerLook->IsActive());
    EXPECT_TRUE(FidgetUntil(IsWon, 5));
}

TEST_F(Enemies, BarrelsGoOffInAChainAndSpareThePlayerAndTheBoss) {
    // The shot barrel at z = 4 sets off the one 5 units behind it, but not the one 12 units to the
    // side of that. Measured from the second barrel, the gunner at z = 14 stands about 5.4 away
    // and dies, while the one at z = 16 stands about 7.3 away and lives. The boss is only 4 away
    // and still keeps her hearts.
    PlayArmed("Weapon2", {{"Boom2", {0, 0.55f, 4}},
                          {"Boom1", {0, 0.35f, 9}},
                          {"Boom1", {12, 0.35f, 9}},
                          {"EnemyGun", {2, 0, 14}},
                          {"EnemyGun", {2, 0, 16}},
                          {"Girl", {-4, 0, 9}}});
    AttackAt({0, 0.55f, 4});
    ASSERT_TRUE(FidgetUntil([] { return CountNamed("Boom2") == 0; }, 1));
    EXPECT_EQ(CountNamed("Boom1"), 1);
    EXPECT_EQ(CountNamed("Sound:boom"), 2);
    EXPECT_TRUE(Nth<Enemy>(0).IsDead());
    // The boss counts as an enemy, so one gunner and she remain.
    EXPECT_EQ(Hero().EnemyCount, 2);
    EXPECT_EQ(Hero().KillCoin, 50);
    EXPECT_EQ(Hero().WeaponCoin, 0);

    Fidget(0.5f);
    EXPECT_FALSE(IsHurt());
    EXPECT_EQ(Nth<EnemyGirl>().HpText->Value, "3/3");
    EXPECT_EQ(Nth<EnemyGirl>().Owner().Position(), Vec3(-4, 0, 9));
}

TEST_F(Enemies, ABladeSetsABarrelOffAndAFistDoesNot) {
    Play({kBystander, {"Boom2", {0, 0.55f, 2}}, {"Weapon1", {1.5f, 0.1f, 0}}});
    AttackAt({0, 0.8f, 2});
    EXPECT_EQ(CountNamed("Boom2"), 1);
    ASSERT_TRUE(Hands.PickUp(*Scene::Get().Find("Weapon1")));
    AttackAt({0, 0.8f, 2});
    EXPECT_EQ(CountNamed("Boom2"), 0);
}

} // namespace
} // namespace stillpoint
