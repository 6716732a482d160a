/*
 * Leads a player through the two guided tours of the menu, one permitted tap at a time. Follow
 * carries each guided step: it insists that a single button can be reached and that it covers a
 * real one of the same name, and then taps it. The first tour runs from the main page into level
 * one, which WinLevelOne has to win before the reward and the return to the map can be checked.
 * The second leads from the map to the warehouse to equip a weapon. A saved 0 in GameHelpMenu1 or
 * GameHelpMenu2 lets the matching tour run.
 */
#include "core/SceneLoadManager.h"
#include "level/enemies/Enemy.h"
#include "level/player/Player.h"
#include "menus/MenuGame.h"
#include "menus/pages/MapMenu.h"
#include "menus/pages/MenuHelpCanvas.h"
#include "support/Pilot.h"

namespace stillpoint {
namespace {

using testing::ElementsAre;

/// Expects the tutorial's copy of that button to be the only thing to tap, lying exactly on a real one, and taps it.
void Follow(MenuGame& game, const std::string& name) {
    // After a step there is a moment without any copy to tap, so the tutorial gets time to make
    // the next one.
    game.Run(0.3f);
    ASSERT_THAT(ReachableNames(), ElementsAre(name));
    const Button* copy = FindButton(name);
    const auto liesBeneath = [&](const Button* real) {
        // The copy has to be left out by its address: it bears the right name and lies at distance
        // 0 from itself, so it would otherwise satisfy the test alone.
        return real != copy && real->Owner().Name == name && Distance(CenterOf(*real), CenterOf(*copy)) < 1;
    };
    EXPECT_TRUE(std::ranges::any_of(Scene::Get().Running<Button>(), liesBeneath)) << name;
    game.Tap(name);
}

/// Plays the level's own tutorial, and then goes for whoever is left.
void WinLevelOne(TestGame& game) {
    Pilot pilot(game);
    ASSERT_TRUE(pilot.PlayTutorial());
    // Runs again and again until it returns true, which happens only when no living enemy is left.
    // Each call picks its target afresh, so a kill simply moves the pilot on to the next enemy.
    const auto fight = [&] {
        const std::vector<Enemy*> enemies = Scene::Get().Running<Enemy>();
        const auto next = std::ranges::find_if(enemies, [](const Enemy* enemy) { return !enemy->IsDead(); });
        if (next == enemies.end()) return true;
        pilot.SteerTo((*next)->Owner().Position());
        // Look stands first because it also turns the player, which must happen even while no
        // enemy is in the sights yet. The attack needs both the aim and a LookEnemy.
        if (pilot.Look(AimPointOf((*next)->Owner())) && Player::instance->LookEnemy) pilot.Attack();
        return false;
    };
    ASSERT_TRUE(game.RunUntil(fight, 60));
    pilot.Rest();
}

TEST(MenuTutorial, LeadsANewPlayerThroughLevelOneAndBackToTheMapWithCoins) {
    MenuGame game({.Saved = {{"GameHelpMenu1", 0}, {"GameHelpMenu2", 0}}});
    Follow(game, "MapButton");
    // Leaving halfway starts it over.
    game.Reopen();
    Follow(game, "MapButton");
    Follow(game, "StartButton");
    ASSERT_EQ(SceneLoader::Get().CurrentName(), "000");
    EXPECT_EQ(game.Attribution->Count("NoobStart"), 1);

    // A failed ASSERT inside a helper returns from that helper only; this wrapper makes it end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(WinLevelOne(game));
    ASSERT_TRUE(game.RunUntil([] { return FindButton("GetButton") != nullptr; }));
    game.Run(1);
    game.Tap("GetButton");
    ASSERT_TRUE(game.RunUntil([] { return IsShown("MapMenu"); }));
    EXPECT_EQ(game.Attribution->Count("NoobGet"), 1);
    // The sum is kept because only its lower bound of 150 is fixed; the later checks compare with
    // what was really earned.
    const double earned = Coins();
    EXPECT_GE(earned, 150);
    game.Step();
    EXPECT_EQ(MapMenu::instance->CoinText->Value, GameGlobal::FormatCoin(earned));

    game.Reopen();
    EXPECT_EQ(Coins(), earned);
    EXPECT_FALSE(IsShown("MenuHelpCanvas"));
    game.Tap({"MapButton", "GO"});
    EXPECT_EQ(SceneLoadManager::instance.MainLevel, 2);
}

TEST(MenuTutorial, TheSecondEquipsTheFirstWeaponWon) {
    // One screen is 4:3 and the other 20:9, so the copies must lie on the real buttons whatever
    // the proportions.
    for (const Vec2& screen : {Vec2(1024, 768), Vec2(2400, 1080)}) {
        MenuGame game(
            {.Saved = {{"GameHelpMenu2", 0}, {"UnlockMainLevel", 6}, {"UnlockItemData", ":Weapon7_7:Weapon4"}},
             .ScreenSize = screen});
        game.Tap("MapButton");
        for (const char* step : {"ReturnButton", "WarehouseButton", "Weapon7_7", "Button", "Button (2)"}) {
            Follow(game, step);
        }
        // Equipping the weapon does not yet finish the tour, as the saved value is still 0. Only
        // after the last ReturnButton does a reopened game no longer show it.
        EXPECT_EQ(Store::Get().GetInt("GameHelpMenu2"), 0);
        Follow(game, "ReturnButton");
        EXPECT_TRUE(IsShown("MainMenu"));
        EXPECT_FALSE(IsShown("MenuHelpCanvas"));
        EXPECT_FALSE(IsShown("WeaponUpgrade"));
        EXPECT_EQ(GameGlobal::instance->SelectedWeapon, "Weapon7_7");

        game.Reopen();
        game.Tap("MapButton");
        EXPECT_FALSE(IsShown("MenuHelpCanvas"));
        EXPECT_EQ(GameGlobal::instance->SelectedWeapon, "Weapon7_7");
    }
}

TEST(MenuTutorial, TheArrowStaysWhileTheWarehouseOpens) {
    MenuGame game({.Saved = {{"GameHelpMenu2", 0}, {"UnlockMainLevel", 6}, {"UnlockItemData", ":Weapon7_7"}}});
    game.Tap("MapButton");
    Follow(game, "ReturnButton");
    game.Run(0.3f);
    // Follow would wait until the next copy exists. A bare tap and one frame stop the game in the
    // gap between two copies, which is what this test looks at.
    ASSERT_TRUE(game.Touch.TapButton("WarehouseButton"));
    game.Step();
    const MenuHelpCanvas& help = The<MenuHelpCanvas>();
    ASSERT_TRUE(help.Content->Children().empty()) << "the copy is gone and the next one not yet made";
    EXPECT_TRUE(help.Arrow->IsActive());
    Follow(game, "Weapon7_7");
}

} // namespace
} // namespace stillpoint
