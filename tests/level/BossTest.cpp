#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "level/LevelFixture.h"
#include "level/enemies/EnemyGirl.h"

namespace stillpoint {
namespace {

class Boss : public LevelFixture {
protected:
    /// Where a blade held at arm's length strikes her.
    static constexpr Vec3 kPedestal{0, 0.85f, 4};

    static bool IsRayOn() { return Nth<EnemyGirl>().RayLineRenderer->IsRunning(); }

    /// Steps up to her with a knife and strikes twice.
    void StrikeTwiceWithAKnife(std::string_view sceneMode) {
        PlayArmed("Weapon1", {{"Girl", {0, 0, kPedestal.z}}, kBystander}, 0, sceneMode);
        ASSERT_TRUE(Hands.WalkTo({0, 0, 1}));
        AttackAt(kPedestal);
        AttackAt(kPedestal);
    }
};

TEST_F(Boss, TheRayStrikesTheMarkedSpotOnRealTime) {
    Play({{"Girl", {0, 0, 20}}}, "Boss1:5");
    const EnemyGirl& boss = Nth<EnemyGirl>();
    const auto isMarked = [&] { return boss.FrontSight->IsActive(); };
    EXPECT_FALSE(Game.RunUntil(isMarked, 6.8f));
    ASSERT_TRUE(Game.RunUntil(isMarked, 0.6f));
    EXPECT_LT(Length(boss.FrontSight->Position()), 0.05f);
    EXPECT_FALSE(Game.RunUntil(IsHurt, 1.9f));
    ASSERT_TRUE(Game.RunUntil(IsHurt, 0.2f));

    // The second ray is aimed at the same spot, which the player then leaves.
    ASSERT_TRUE(Game.RunUntil([] { return !IsRayOn(); }));
    ASSERT_TRUE(Hands.WalkTo({4, 0, 0}));
    ASSERT_TRUE(Game.RunUntil(IsRayOn, 1));
    Fidget(1.5f);
    EXPECT_EQ(Hero().GetHP(), 2);
}

TEST_F(Boss, ARayShownAtHerDeathStaysAndHurtsNobody) {
    // Where she is not the level's goal, her death leaves the level running.
    ASSERT_NO_FATAL_FAILURE(StrikeTwiceWithAKnife("Normal"));
    const EnemyGirl& boss = Nth<EnemyGirl>();
    ASSERT_EQ(boss.HpText->Value, "1/3");

    // Standing still on the marked spot, the player takes the ray.
    ASSERT_TRUE(Game.RunUntil(IsHurt, 10));
    ASSERT_TRUE(IsRayOn());
    AttackAt(kPedestal);
    ASSERT_TRUE(boss.IsDead());
    ASSERT_TRUE(IsRayOn());

    // Fidgeting on the spot lets many spells of invulnerability run out.
    const int hp = Hero().GetHP();
    Fidget(3);
    EXPECT_TRUE(IsRayOn());
    EXPECT_FALSE(boss.FrontSight->IsActive());
    EXPECT_EQ(Hero().GetHP(), hp);
}

TEST_F(Boss, HerHitPointsStayBelowTheTimerHoweverNearSheIs) {
    Play({{"Girl", {0, 0, 25}}}, "Boss1:5");
    const Object& display = *Nth<EnemyGirl>().Canvas->Children().at(0);
    const float timerBottom = HUDCanvas::instance->CountdownModeTimer->Get<Widget>()->ScreenRect().Y;
    for (const float distance : {25.0f, 15.0f, 8.0f, 1.8f}) {
        ASSERT_TRUE(Hands.WalkTo({0, 0, 25}, distance + 0.1f));
        const auto place = Hero().MainCamera->ToScreen(display.Position(), Game.Device.Size);
        ASSERT_TRUE(place);
        EXPECT_GT(place->y, Game.Device.Size.y / 2 + 60) << "clear of the crosshair from " << distance;
        EXPECT_LT(place->y, timerBottom - 25) << distance;
    }
}

TEST_F(Boss, EachBlowCostsTheBossOnePoint) {
    ASSERT_NO_FATAL_FAILURE(StrikeTwiceWithAKnife("Boss1:5"));
    const EnemyGirl& boss = Nth<EnemyGirl>();
    EXPECT_EQ(boss.HpText->Value, "3/5");

    ASSERT_TRUE(Hands.WalkTo({0, 0, -3}));
    ASSERT_TRUE(Hands.Throw());
    Fidget(1.5f);
    EXPECT_EQ(boss.HpText->Value, "2/5");

    ASSERT_TRUE(Hands.WalkTo({0, 0, 1}));
    AttackAt(kPedestal);
    AttackAt(kPedestal);
    EXPECT_TRUE(Game.RunUntil(IsWon, 1.2f)) << "her death wins with an enemy left";
}

} // namespace
} // namespace stillpoint
