#pragma once

namespace stillpoint {
class Catalogue;
class Object;
} // namespace stillpoint

namespace stillpoint::screens {

/// Adds the scene "Menu", its tutorial canvas and the windows under "Prefabs/Menu/".
void RegisterMenus(Catalogue& catalogue);

// Each page fills an empty widget that covers the screen.

void BuildCoverPage(Object& page);
void BuildMainPage(Object& page);
void BuildMapPage(Object& page);
void BuildWarehousePage(Object& page);

// Templates

void BuildMenuTutorial(Object& root);
void BuildBlindBox(Object& root);
void BuildRewardCoin(Object& root);
void BuildUnlockWeapon(Object& root);
void BuildWeaponUpgrade(Object& root);
void BuildUnlockItemTip(Object& root);
void BuildUnlockMainLevelTip(Object& root);
void BuildQuitGameTip(Object& root);
void BuildStoreScore(Object& root);
void BuildWinRanking(Object& root);
void BuildRankItem(Object& root);

} // namespace stillpoint::screens
