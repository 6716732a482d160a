/*
 * Pays the run's coins through Settle, which each button reaches either directly or from the
 * callback of the rewarded ad. Settle goes on to ShowNext, which may grant a weapon, and then to
 * ToMenu, which saves progress and picks the way out by play mode. The amounts are read from
 * Player each time, so it must still exist when the payout comes.
 */
#include "menus/panels/WinMenu.h"

#include "ads/GameEvent.h"
#include "core/GameGlobal.h"
#include "core/Progress.h"
#include "core/SceneLoadManager.h"
#include "engine/Log.h"
#include "level/player/Player.h"
#include "menus/ButtonSound.h"
#include "menus/panels/Panels.h"

namespace stillpoint {
namespace {

const SceneLoadManager& Level() {
    return SceneLoadManager::instance;
}

bool IsMode(PlayModeEnum mode) {
    return Level().PlayMode == mode;
}

int RunCoins() {
    return Player::instance->KillCoin + Player::instance->WeaponCoin;
}

// With 30 kill coins and 20 weapon coins the ad pays 200 in an endless run and 100 in the other
// modes.
int AdMultiple() {
    return IsMode(PlayModeEnum::Endless) ? 4 : 2;
}

} // namespace

void WinMenu::_Init() {
    AdButton->OnClick.Add(this, &WinMenu::OnAdClick);
    GetButton->OnClick.Add(this, &WinMenu::OnGetClick);
    NoButton->OnClick.Add(this, &WinMenu::OnNoClick);
}

void WinMenu::ShowCoins(const std::string& kill, const std::string& weapon) {
    KillText->Value = kill;
    WeaponText->Value = weapon;
    const char* offer = IsMode(PlayModeEnum::Endless) ? "GET X 4 " : "GET DOUBLE ";
    // The amounts on the buttons come from RunCoins, not from the strings passed in, so they
    // follow the same sum that Settle pays.
    AdButtonText->Value = offer + std::to_string(AdMultiple() * RunCoins());
    GetButtonText->Value = "GET " + std::to_string(RunCoins());
}

void WinMenu::SetNoButton() {
    NoButton->Owner().SetActive(false);
    GetButton->Owner().SetActive(false);
    CallLater(panels::kDeclineDelay, &WinMenu::_ShowNoButton);
}

void WinMenu::_ShowNoButton() {
    GetButton->Owner().SetActive(true);
}

void WinMenu::OnAdClick() {
    if (mSettled) return;
    Log("AdButton onClick");
    switch (Level().PlayMode) {
        case PlayModeEnum::Main:
            if (Level().MainLevel == 1) GameEvent::NoobDouble();
            GameEvent::MainCoins();
            break;
        case PlayModeEnum::Branch: GameEvent::BranchCoins(); break;
        case PlayModeEnum::Endless: GameEvent::ClickEndlessDouble(); break;
    }
    // mSettled is left alone here: until the ad's callback runs, the plain payout can still be
    // taken, and whichever settles first wins.
    ShowAd();
    panels::HushAndClick();
}

void WinMenu::ShowAd() {
    GameGlobal::instance->OfferRewardedAd("win_coin_double", [self = Ref<WinMenu>(this)] {
        if (self) self->Settle(AdMultiple());
    });
}

void WinMenu::OnGetClick() {
    if (mSettled) return;
    Log("GetButton onClick");
    // Read before Settle, which may already be leaving the level.
    const bool isMain = IsMode(PlayModeEnum::Main);
    if (isMain && Level().MainLevel == 1) GameEvent::NoobGet();
    if (isMain) GameGlobal::instance->IncPopUpAdCount(1);
    Settle(1);
    PlayButtonSound();
    if (isMain) panels::OfferLevelInterstitial("win_get");
}

void WinMenu::OnNoClick() {
    Log("NoButton onClick");
    // Pays nothing but still grants the weapon and moves on.
    Settle(0);
    PlayButtonSound();
}

void WinMenu::Settle(int multiple) {
    if (mSettled) return;
    mSettled = true;
    GameGlobal::instance->IncCoin(multiple * RunCoins());
    ShowNext();
}

void WinMenu::ShowNext() {
    Log("ShowNext");
    GameGlobal& global = *GameGlobal::instance;
    const TrailUnlockWeapon* offer = IsMode(PlayModeEnum::Main) ? Level().MainTrailUnlock : nullptr;
    // No offer, no name or an item already unlocked leads straight on.
    if (!offer || !offer->UnlockName || global.IsUnlockItem(*offer->UnlockName)) return ToMenu();
    global.SetUnlockItem(*offer->UnlockName);
    global.ShowUnlockWeapon(*offer->UnlockName, &WinMenu::ToMenu);
}

void WinMenu::ToMenu() {
    Log("ToMenu");
    switch (Level().PlayMode) {
        case PlayModeEnum::Main:
            // A replay must not lower the progress: with 5 as the highest level, winning 5 stores
            // 6, while winning 3 stores nothing.
            if (HighestMainLevel() <= Level().MainLevel)
                Store::Get().SetInt(kUnlockMainLevelKey, Level().MainLevel + 1);
            panels::LeaveLevel();
            break;
        case PlayModeEnum::Branch: SceneLoadManager::instance.LoadNextBranchLevel(Player::instance->GetHP()); break;
        case PlayModeEnum::Endless: GameGlobal::instance->ShowRank(Player::instance->GameTimer, &panels::LeaveLevel);
    }
}

} // namespace stillpoint
