/*
 * Follows the way into a level, from the scene's loading through its panels and intro to the
 * moment the player takes over. Settings such as the weapon and the enemy looks are written to
 * GameGlobal after Boot and before the start, because the level is built from them.
 * Hands.PassOpening goes through the whole opening at once; the tests of the intro tap its
 * SkipButton themselves so that they can look at the frames that follow.
 */
#include <set>

#include "core/SceneLoadManager.h"
#include "level/LevelFixture.h"
#include "level/hud/CameraControl.h"

namespace stillpoint {
namespace {

using LevelStart = LevelFixture;

TEST_F(LevelStart, WorksWithoutTheMenuHavingRun) {
    ASSERT_FALSE(GameGlobal::instance);
    // The second entry has a name that no template bears. It is passed over, so one enemy is
    // counted and not two.
    Level.Load({{"EnemyKnife", {0, 0, 6}}, {"Unheard-of", {}}});
    Game.Step(2);
    ASSERT_TRUE(Hands.PassOpening());
    EXPECT_EQ(Hero().EnemyCount, 1);
    EXPECT_TRUE(Game.RunUntil([&] { return Hands.Brawl(), IsWon(); }));
}

TEST_F(LevelStart, NamesTheLevelAndOpensItsPanels) {
    // Weapon is what the player holds after the opening. Level 3 shows the difference: its trial
    // gives Weapon2_1 although Weapon1_1 was selected.
    const struct {
        std::function<void()> Start;
        const char* Label;
        const char* Banner;
        bool Buff, Trial;
        const char* Weapon;
    } cases[] = {
        {[&] { Game.StartMainLevel(0); }, "START", "START", false, false, "Weapon1_1"},
        {[&] { Game.StartMainLevel(1); }, "LEVEL 1", "LEVEL 1", true, false, "Weapon1_1"},
        {[&] { Game.StartMainLevel(3); }, "LEVEL 3", "LEVEL 3", true, true, "Weapon2_1"},
        {[&] { Game.StartMainLevel(6); }, "LEVEL 6", "LEVEL 6", true, true, "Weapon1_1"},
        {[&] { Game.StartBranchLevel(1); }, "HELL 2", "HELL 2", true, false, "Weapon1_1"},
        {[&] { Game.StartEndless(); }, "Survival Time", "Endless Mode", false, false, "Weapon1_1"},
    };
    Game.Boot();
    GameGlobal::instance->SelectedWeapon = "Weapon1_1";
    for (const auto& level : cases) {
        SCOPED_TRACE(level.Label);
        level.Start();
        // The panels have to be checked before PassOpening, which closes them.
        EXPECT_EQ(GameMenu::instance->Buff->IsActive(), level.Buff);
        EXPECT_EQ(GameMenu::instance->Trial->IsActive(), level.Trial);
        EXPECT_EQ(Held() == nullptr, level.Trial) << "a trial panel hands out the weapon itself";
        ASSERT_TRUE(Hands.PassOpening());
        EXPECT_EQ(HUDCanvas::instance->LevelText->Value, level.Label);
        EXPECT_EQ(HUDCanvas::instance->StartGameText->Value, level.Banner);
        EXPECT_EQ(WeaponManager::instance->NowWeaponName(), level.Weapon);
    }
}

TEST_F(LevelStart, EveryEnemyLookHasItsTemplates) {
    // Names is the full set that a choice of looks may place. Some looks give a gunner several
    // variants, as Avater2 does with three, and with two looks the knife and the gun may come from
    // different ones.
    const struct {
        std::vector<std::string> Looks;
        std::set<std::string> Names;
    } cases[] = {
        {{"Avater1"}, {"EnemyKnife", "EnemyGun"}},
        {{"Avater2"}, {"EnemyKnifeBlue", "EnemyGunRed_1", "EnemyGunRed_2", "EnemyGunRed_3"}},
        {{"Avater2", "Avater3"}, {"EnemyKnifeBlue", "EnemyGunMask_1"}},
        {{"Avater1", "Avater4"}, {"EnemyKnifeBlackMask", "EnemyGun"}},
        {{"Avater5"}, {"EnemyKnifeBoBi", "EnemyGunBoBi"}},
    };
    std::vector<Placed> layout{{"EnemyKnife", {0, 0, 9}}};
    // Thirty gunners, from x = -15 to 14, give each variant ample chance to appear. Whole sets are
    // compared, so a missing name fails as well as a foreign one.
    for (float x = -15; x < 15; ++x) layout.push_back({"EnemyGun", {x, 0, 25}});
    Game.Boot();
    for (const auto& [looks, names] : cases) {
        GameGlobal::instance->SelectedAvater = looks;
        Level.Start(Game, layout);
        std::set<std::string> placed;
        for (const Enemy* enemy : Scene::Get().All<Enemy>()) placed.insert(enemy->Owner().Name);
        EXPECT_EQ(placed, names);
    }
}

TEST_F(LevelStart, IntroShowsTheNearestEnemyAndLeavesThePlayerFacingIt) {
    // The knife enemy is 10 away and the bystander 28, so the intro has to pick the second entry.
    Level.Start(Game, {kBystander, {"EnemyKnife", {-10, 0, 0}}});
    ASSERT_TRUE(Game.RunUntil([&] { return Game.Touch.TapButton("SkipButton"); }));
    Game.Run(1.9f);
    // The eye has flown to 2 units short of the enemy, on the player's side of it.
    EXPECT_LT(Distance(Hero().Eye().Position(), {-8, 0.8f, 0}), 0.15f);
    EXPECT_FALSE(JoyStickControl::instance->IsRunning());
    // Control comes back between 2.3 and 2.8 seconds after the tap. By then the eye must sit
    // exactly on its mount again, and the body must face the enemy along -x.
    Game.Run(0.4f);
    EXPECT_TRUE(Hero().GamePause);
    Game.Run(0.5f);
    EXPECT_FALSE(Hero().GamePause);
    EXPECT_EQ(Hero().Eye().LocalPosition(), Vec3(0));
    EXPECT_NEAR(Hero().Owner().Forward().x, -1, 1e-4);
    EXPECT_NEAR(Nth<Enemy>(1).Owner().Position().x, -10, 0.5f) << "enemies wait for the intro";
}

TEST_F(LevelStart, FreesAFingerThatWasDownWhenTheIntroBegan) {
    Level.Start(Game, {kBystander});
    // Only waits for the button, so that the finger that taps it can be moved frame by frame
    // below.
    ASSERT_TRUE(Game.RunUntil([] { return FindButton("SkipButton"); }));
    // The second finger lands in the frame in which the first one's tap closes the panel.
    Game.Touch.Down(0, CenterOf(*FindButton("SkipButton")));
    Game.Step();
    Game.Touch.Up(0);
    Game.Touch.Down(1, {1200, 500});
    Game.Step();
    // Makes sure that the view really holds finger 1, or the rest would prove nothing.
    ASSERT_EQ(CameraControl::instance->GetTouchFingerId(), 1);
    // Lifted while the intro keeps the controls off. If the view went on holding this finger, it
    // could not take a new touch later.
    Game.Touch.Up(1);
    ASSERT_TRUE(Hands.PassOpening());
    Game.Step();

    Game.Touch.Down(0, {200, 200});
    Game.Step();
    Game.Touch.Down(1, {800, 400});
    Game.Step();
    EXPECT_TRUE(JoyStickControl::instance->IsPressing());
    EXPECT_TRUE(CameraControl::instance->IsPressing());
}

} // namespace
} // namespace stillpoint
