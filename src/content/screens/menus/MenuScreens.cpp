/*
 * Sets up the menu scene and registers it in the catalogue, together with the menu tutorial and
 * the windows. The scene builds all four pages at once, hides them and then turns on the cover, so
 * changing pages is a matter of switching objects on and off. Registering stores builder functions
 * under their names and builds nothing itself.
 */
#include "content/screens/menus/MenuScreens.h"

#include "content/screens/menus/Pieces.h"
#include "content/screens/panels/PanelScreens.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/Scene.h"
#include "menus/pages/MenuHelpCanvas.h"
#include "menus/pages/MenuManager.h"

namespace stillpoint::screens {
namespace {

// The page is built while active and hidden afterwards; the caller gets it back to keep in the
// manager.
Object& AddPage(Object& root, std::string name, void (&build)(Object&)) {
    Object& page = AddGroup(root, std::move(name));
    build(page);
    page.SetActive(false);
    return page;
}

void BuildMenuScene() {
    Object& root = Scene::Get().Create("MenuManager");
    root.Add<Canvas>(order::kPages);
    MenuManager& manager = root.Add<MenuManager>();

    // The cover and the main page share one town, so that its clouds and its tram carry on between them.
    Object& town = AddGroup(root, "Town");
    AddTown(town);
    // The condition reads the manager's two pages, which are set further down, so it must not be
    // asked before this function is done. The town comes before the pages, to lie behind them.
    root.Add<ShowWhile>(town, [manager = Ref<MenuManager>(manager)] {
        return manager->CoverMenu->IsActive() || manager->MainMenu->IsActive();
    });

    manager.CoverMenu = AddPage(root, "CoverMenu", BuildCoverPage);
    manager.MainMenu = AddPage(root, "MainMenu", BuildMainPage);
    manager.MapMenu = AddPage(root, "MapMenu", BuildMapPage);
    manager.WarehouseMenu = AddPage(root, "WarehouseMenu", BuildWarehousePage);
    manager.CoverMenu->SetActive(true);

    BuildMenuSettings();
}

} // namespace

void BuildMenuTutorial(Object& root) {
    root.Add<Canvas>(order::kMenuTutorial);
    MenuHelpCanvas& tutorial = root.Add<MenuHelpCanvas>();
    AddBackdrop(root, 0.5f);
    tutorial.Content = AddGroup(root, "Content");
    // A group without size, so that moving the arrow to a target and the sway of the pointer
    // inside it do not disturb each other.
    tutorial.Arrow = AddGroup(root, "Arrow", Centered({0, 0}, {0, 0}));
    AddPiece(*tutorial.Arrow, "Menu/Pointer", {0, 26}, 0.85f).Add<Sway>(Sway::By{.Offset = {0, 8}, .Period = 0.8f});
}

void RegisterMenus(Catalogue& catalogue) {
    catalogue.AddScene("Menu", {.Build = BuildMenuScene});
    catalogue.AddTemplate("Prefabs/MenuHelpCanvas", BuildMenuTutorial);

    // Two names may share a builder, as both blind boxes do.
    const std::pair<const char*, Template> windows[] = {
        {"BlindBox", BuildBlindBox},
        {"BlindBox_iOS", BuildBlindBox},
        {"RewardCoin", BuildRewardCoin},
        {"UnlockWeapon", BuildUnlockWeapon},
        {"WeaponUpgrade", BuildWeaponUpgrade},
        {"UnlockItemTip", BuildUnlockItemTip},
        {"UnlockMainLevelTip", BuildUnlockMainLevelTip},
        {"QuitGameTip", BuildQuitGameTip},
        {"StoreScore", BuildStoreScore},
        {"WinRanking", BuildWinRanking},
        {"RankItem", BuildRankItem},
    };
    // The full key of "RewardCoin" is "Prefabs/Menu/RewardCoin". The tutorial above is registered
    // without the "Menu/" part.
    for (const auto& [name, build] : windows) catalogue.AddTemplate(std::string("Prefabs/Menu/") + name, build);
}

} // namespace stillpoint::screens
