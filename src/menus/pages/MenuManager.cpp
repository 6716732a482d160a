/*
 * Chooses the first page from the state of GameGlobal and switches pages on request. Opening the
 * main page or the map either starts that page's unfinished tutorial or calls ShowStoreScore, and
 * then asks for the pop-up ad in both cases. The pages and tutorials reach these methods through
 * the static instance, which OnStart sets first.
 */
#include "menus/pages/MenuManager.h"

#include "core/AudioManager.h"
#include "core/GameGlobal.h"
#include "core/StoreKeys.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Time.h"
#include "engine/store/Store.h"
#include "menus/Items.h"
#include "menus/pages/MenuHelpCanvas.h"

namespace stillpoint {
namespace {

MenuHelpCanvas& CreateTutorial() {
    return *CreatePrefab("Prefabs/MenuHelpCanvas").Get<MenuHelpCanvas>();
}

} // namespace

void MenuManager::OnStart() {
    instance = this;
    Time::Get().SetScale(1);
    // No GameGlobal yet means that the menu is the run's first scene, so it is created before a
    // page can use it.
    if (!GameGlobal::instance) {
        GameGlobal::Create();
        ToCoverMenu();
    } else if (GameGlobal::instance->IsMenuToMap()) {
        ToMapMenu();
    } else if (GameGlobal::instance->IsMenuToMain()) {
        ToMainMenu();
    }
}

void MenuManager::OnFrame() {
    // Tried again every frame until all of these are there; mIsPlayBGM then keeps the music from
    // being started twice.
    if (mIsPlayBGM || !GameGlobal::instance || !GameGlobal::instance->Music || !AudioManager::instance) return;
    mIsPlayBGM = true;
    AudioManager::instance->SetBackgroundMusicMute(false);
    AudioManager::instance->PlayBackgroundMusic("menu_bgm");
}

void MenuManager::ToCoverMenu() {
    ShowPage(CoverMenu);
}

void MenuManager::ToMainMenu() {
    ShowPage(MainMenu);
    if (Store::Get().GetInt(kMenuHelp1DoneKey) == 0) {
        CreateTutorial().StartHelp1();
    } else {
        GameGlobal::instance->ShowStoreScore();
    }
    GameGlobal::instance->ShowPopUpAd();
}

void MenuManager::ToMapMenu() {
    ShowPage(MapMenu);
    GameGlobal& global = *GameGlobal::instance;
    // The second tutorial leads to this weapon's slot, so it waits until the weapon is owned.
    if (global.IsUnlockItem(FirstRewardWeapon()) && Store::Get().GetInt(kMenuHelp2DoneKey) == 0) {
        CreateTutorial().StartHelp2();
    } else {
        global.ShowStoreScore();
    }
    global.ShowPopUpAd();
}

void MenuManager::ToWarehouseMenu() {
    ShowPage(WarehouseMenu);
}

void MenuManager::ShowPage(const Ref<Object>& shown) {
    for (const Ref<Object>& page : {CoverMenu, MainMenu, MapMenu, WarehouseMenu}) page->SetActive(page == shown);
}

} // namespace stillpoint
