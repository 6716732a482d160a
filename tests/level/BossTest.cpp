#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "level/LevelFixture.h"
#include "level/enemies/EnemyGirl.h"

namespace stillpoint {
namespace {

class Boss : public LevelFixture {
protected:
    static bool IsRayOn() { return Nth<EnemyGirl>().RayLineRenderer->IsRunning(); }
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

TEST_F(Boss, TheRayGoesOutWithTheBoss) {
    Play({{"Girl", {0, 0, 20}}}, "Boss1:1");
    ASSERT_TRUE(Game.RunUntil(IsRayOn));
    Nth<EnemyGirl>().Hit({}, "Weapon2");
    EXPECT_FALSE(IsRayOn());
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
    PlayArmed("Weapon1", {{"Girl", {0, 0, 4}}, kBystander}, 0, "Boss1:5");
    const EnemyGirl& boss = Nth<EnemyGirl>();
    const Vec3 pedestal{0, 0.85f, 4};
    ASSERT_TRUE(Hands.WalkTo({0, 0, 1}));
    AttackAt(pedestal);
    AttackAt(pedestal);
    EXPECT_EQ(boss.HpText->Value, "3/5");

    ASSERT_TRUE(Hands.WalkTo({0, 0, -3}));
    ASSERT_TRUE(Hands.Throw());
    Fidget(1.5f);
    EXPECT_EQ(boss.HpText->Value, "2/5");

    ASSERT_TRUE(Hands.WalkTo({0, 0, 1}));
    AttackAt(pedestal);
    AttackAt(pedestal);
    EXPECT_TRUE(Game.RunUntil(IsWon, 1.2f)) << "her death wins with an enemy left";
}

} // namespace
} // namespace stillpoint
