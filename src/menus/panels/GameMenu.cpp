#include "menus/panels/GameMenu.h"

#include "ads/GameEvent.h"
#include "core/AudioManager.h"
#include "core/SceneLoadManager.h"
#include "core/TouchManager.h"
#include "menus/panels/BuffMenu.h"
#include "menus/panels/ContinueMenu.h"
#include "menus/panels/Panels.h"
#include "menus/panels/TrialMenu.h"
#include "menus/panels/WinMenu.h"

namespace stillpoint {
namespace {

constexpr int kBuffOffers = 2;

/// False when the panel is shown already.
bool Open(Object& panel) {
    if (panel.IsActive()) return false;
    panel.SetActive(true);
    TouchManager::instance.TouchReset();
    return true;
}

/// A level that is the first scene of a run opens its panels before there is any sound.
void Announce(const char* sound) {
    if (AudioManager::instance) AudioManager::instance->PlaySound(sound);
}

void ReportWin(const SceneLoadManager& level) {
    if (level.PlayMode != PlayModeEnum::Main) return;
    if (level.MainLevel == 1) {
        GameEvent::NoobPass();
    } else {
        GameEvent::MainWinFirst(level.MainLevel - 1);
        GameEvent::MainWin(level.MainLevel - 1);
    }
}

void ReportDeath(const SceneLoadManager& level) {
    if (level.PlayMode == PlayModeEnum::Branch) GameEvent::BranchDie(level.BranchLevel);
    if (level.PlayMode != PlayModeEnum::Main) return;
    if (level.MainLevel == 1) {
        GameEvent::NoobDie();
    } else {
        GameEvent::MainDie(level.MainLevel - 1);
    }
}

} // namespace

void GameMenu::_Init() {
    Reset();
    instance = this;
}

void GameMenu::Reset() {
    for (const Ref<Object>& panel : {Setting, Win, Continue, Fail, Buff, Trial}) {
        if (panel) panel->SetActive(false);
    }
    TouchManager::instance.TouchReset();
}

void GameMenu::ShowSettingMenu() {
    Setting->SetActive(true);
    SettingsSlide = Sliding::In;
    panels::PlayTransition(transition::kSettingsIn);
    TouchManager::instance.TouchReset();
    GameEvent::ClickSettingFirst();
    GameEvent::ClickSetting();
}

void GameMenu::ShowWinMenu(const std::string& kill, const std::string& weapon) {
    if (!Open(*Win)) return;
    // A weapon thrown before the defeat may fell the last enemy after it, also after No. Neither the count nor the
    // fail panel's way out may then take the level from under the win.
    Continue->SetActive(false);
    Fail->SetActive(false);
    WinMenu& menu = *Win->Get<WinMenu>();
    menu.ShowCoins(kill, weapon);
    menu.SetNoButton();
    panels::PlayTransition(transition::kWinIn);
    Announce("win");
    ReportWin(SceneLoadManager::instance);
}

void GameMenu::ShowContinueMenu(float time) {
    if (Fail->IsActive() || !Open(*Continue)) return;
    // Settings opened in the moment of the death make way for this panel, and are never closed.
    SettingsSlide = Sliding::Away;
    ContinueMenu& menu = *Continue->Get<ContinueMenu>();
    menu.mTimer = time;
    menu.ShowMode();
    menu.SetNoButton();
    panels::PlayTransition(transition::kContinueIn);
    Announce("fail_continue");
    ReportDeath(SceneLoadManager::instance);
}

void GameMenu::ShowFailMenu() {
    if (Open(*Fail)) panels::PlayTransition(transition::kFailIn);
}

void GameMenu::ShowBuffMenu() {
    if (!Open(*Buff)) return;
    Buff->Get<BuffMenu>()->SetBuffButtonCount(kBuffOffers);
    panels::PlayTransition(transition::kBuffIn);
    Announce("buff");
}

void GameMenu::ShowTrialMenu(const std::string& weaponName, bool free) {
    if (!Open(*Trial)) return;
    TrialMenu& menu = *Trial->Get<TrialMenu>();
    menu.SetNoButton();
    menu.SetIcon(weaponName);
    menu.SetFree(free);
    Announce("buff");
}

} // namespace stillpoint
