/*
 * Photographs the menus by tapping through them as a player would. A Tour owns a booted game, and
 * its calls return the Tour, so that a route reads as one chain of taps and pictures. ShootMenus
 * takes one Tour with a well-filled save through the map, the warehouse, the blind box and the
 * prompts; the first three end by returning to the page where the next begins. The tutorials and
 * the services need other setups and build tours of their own.
 */
#include <stdexcept>

#include "content/screens/services/ServiceScreens.h"
#include "core/GameGlobal.h"
#include "core/SceneLoadManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "menus/pages/MapMenu.h"
#include "playtest/shots/Album.h"

namespace stillpoint::playtest {
namespace {

/// A player halfway through the game.
StoreValues Veteran() {
    // The routes rely on these values. Both menu tutorials count as done, so no card gets in the
    // way. Weapon2 is unlocked, so a tap on it opens the upgrade, while Weapon4 is not and brings
    // up an offer to unlock it.
    return {{"GameHelpMenu1", 1},        {"GameHelpMenu2", 1},
            {"UnlockMainLevel", 15},     {"GameCoin", "6250"},
            {"GamePlayerCountry", "ca"}, {"UnlockItemData", ":Weapon7_7:Weapon7_1:Weapon1:Weapon2"},
            {"WeaponLevel:Weapon2", 8},  {"BranchLevelFirst_3", 1},
            {"BlindBoxSchedule", 19}};
}

/// A walk through the menus, by taps.
class Tour {
public:
    Tour(const Album& album, TestGameSetup setup) : Game(album.Setup(std::move(setup))), mAlbum(album) { Game.Boot(); }

    /// Taps a button and waits for what it opens.
    Tour& Tap(const std::string& button, float seconds = 0.7f) {
        // Stops the whole run at the first button that cannot be tapped, as every later picture
        // would show the wrong screen.
        if (!Game.Touch.TapButton(button)) throw std::runtime_error("No button " + button);
        return Wait(seconds);
    }

    Tour& Wait(float seconds) {
        Game.Run(seconds);
        return *this;
    }

    Tour& Start() { return Tap("StartButton", 2); }

    Tour& Take(const std::string& screen) {
        mAlbum.Take("screen-" + screen);
        return *this;
    }

    TestGame Game;

private:
    // Only a reference, so the album has to outlive the tour.
    const Album& mAlbum;
};

void ShootTutorials(const Album& album) {
    {
        // An empty save brings up the first tutorial. The braces end this game before the next one
        // is made.
        Tour tour(album, {});
        tour.Wait(2).Take("cover").Start().Take("menu-tutorial-1-play").Tap("MapButton").Take("menu-tutorial-1-go");
    }
    // With the first tutorial done and a level reached, the second one comes up. It has the player
    // equip a weapon, so the save holds Weapon7_7, which is tapped below.
    Tour tour(album, {.Saved = {{"GameHelpMenu1", 1}, {"UnlockMainLevel", 6}, {"UnlockItemData", ":Weapon7_7"}}});
    tour.Start().Tap("MapButton").Take("menu-tutorial-2-home");
    tour.Tap("ReturnButton").Take("menu-tutorial-2-warehouse");
    tour.Tap("WarehouseButton").Take("menu-tutorial-2-weapon");
    tour.Tap("Weapon7_7").Take("menu-tutorial-2-equip");
    tour.Tap("EQUIP").Take("menu-tutorial-2-close");
    tour.Tap("Button (2)").Take("menu-tutorial-2-return");
}

void ShootMap(Tour& tour) {
    tour.Tap("MapButton").Take("map");
    // The offer is turned down, so the map is still open for the taps that follow.
    tour.Tap("StartButton", 2).Take("unlock-level").Tap("NoButton");
    tour.Tap("Branch4").Take("map-branch");
    for (const int point : {1, 3, 6, 9, 11, 13, 16, 19, 21, 24, 29, 33}) {
        // Moves the map directly instead of by a drag. The object's name has no leading zero but
        // the picture's has, so Point3 gives map-at-03 and the files sort in order.
        MapMenu::instance->ToPoint(*Scene::Get().Find("Point" + std::to_string(point)));
        tour.Take(fmt::format("map-at-{:02}", point));
    }
    tour.Tap("ReturnButton");
}

void ShootWarehouse(Tour& tour) {
    tour.Tap("WarehouseButton").Take("warehouse-weapons");
    // Each panel is closed again before the next weapon is tapped, because the list lies behind
    // it.
    tour.Tap("Weapon2").Take("upgrade").Tap("Button (2)");
    tour.Tap("Weapon0").Take("upgrade-max").Tap("Button (2)");
    tour.Tap("Weapon4").Take("unlock-item-coins").Tap("NoButton");
    tour.Tap("Weapon2_1").Take("unlock-item-box").Tap("NoButton");
    tour.Tap("Weapon7").Take("unlock-item-level").Tap("OkButton");
    tour.Tap("EffectTab").Take("warehouse-effects");
    tour.Tap("AvaterTab").Take("warehouse-looks").Tap("ReturnButton");
}

void ShootBlindBox(Tour& tour) {
    tour.Tap("BoxButton").Take("blind-box");
    // The first picture is taken 2.7 seconds in, while the box is still opening, and the reward
    // 1.4 seconds later.
    tour.Tap("OpenButton", 2.7f).Take("blind-box-opening").Wait(1.4f).Take("reward-coins");
    tour.Tap("CollectButton").Take("unlock-weapon");
    tour.Tap("UnlockButton").Take("blind-box-empty");
    // Opening the box has changed the main page, so the plain picture of that page has to be taken
    // before this route.
    tour.Tap("ReturnButton").Take("main-cooldown");
}

void ShootPrompts(Tour& tour) {
    tour.Tap("LeaderboardButton").Take("ranking").Tap("CloseButton");
    // This prompt, the rating and the question about quitting are called up directly, which saves
    // playing to the point where the game would show them.
    GameGlobal::instance->ShowRank(117.25f, [] {});
    tour.Wait(0.7f).Take("ranking-new-run").Tap("CloseButton");
    Scene::Get().Instantiate("Prefabs/Menu/StoreScore");
    tour.Wait(0.7f).Tap("Star3").Take("rating").Tap("SubmitButton").Take("rating-thanks").Tap("OkButton");
    GameGlobal::instance->ShowQuitGameTip([] {});
    tour.Wait(0.7f).Take("quit").Tap("PlayButton");
    // With no ad to be had, the button brings up the tip instead. This stays last, since the tour
    // does not go back from here.
    tour.Game.Ads->NoFill();
    tour.Tap("EndlessButton", 0.4f).Take("tip");
}

void ShootServices(const Album& album) {
    // The local provider supplies the ad card that is photographed below.
    Tour tour(album, {.Saved = Veteran(), .Ads = AdProvider::Local});
    tour.Start();
    Scene::Get().Instantiate(screens::kFrameRateOverlay);
    tour.Wait(3).Take("frame-rate");
    tour.Tap("EndlessButton", 3).Take("ad-card").Tap("AdCloseButton");

    SceneLoadManager::instance.SceneName = "000";
    SceneLoader::Get().Load(screens::kLoadingScene);
    tour.Game.Step();
    // The loading screen is there only in passing, so it is taken from within the next step; after
    // the step the game may have moved on. No further step follows, so the hook takes one picture.
    tour.Game.Present = [&] { tour.Take("loading"); };
    tour.Game.Step();
}

} // namespace

void ShootMenus(const Album& album) {
    ShootTutorials(album);
    {
        // The braces end this game before ShootServices starts its own.
        Tour tour(album, {.Saved = Veteran()});
        tour.Start().Take("main");
        ShootMap(tour);
        ShootWarehouse(tour);
        ShootBlindBox(tour);
        ShootPrompts(tour);
    }
    ShootServices(album);
}

} // namespace stillpoint::playtest
