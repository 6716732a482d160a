/*
 * Runs the countdown after a defeat and leads to one of three ends: a revival after an ad, the No
 * button, or time running out. GameMenu sets mTimer and calls ShowMode and SetNoButton whenever it
 * opens the panel. mPause links the ad to the countdown: it is set when an ad is under way and
 * cleared by the ad's callbacks.
 */
#include "menus/panels/ContinueMenu.h"

#include "core/GameGlobal.h"
#include "core/SceneLoadManager.h"
#include "engine/scene/Time.h"
#include "level/player/Player.h"
#include "menus/ButtonSound.h"
#include "menus/panels/GameMenu.h"
#include "menus/panels/Panels.h"

namespace stillpoint {
namespace {

/// How much giving up counts toward the menu's pop-up ad.
constexpr int kPopUpWeight = 3;

} // namespace

void ContinueMenu::_Init() {
    ContinueButton->OnClick.Add(this, &ContinueMenu::OnContinueClick);
    NoButton->OnClick.Add(this, &ContinueMenu::OnNoClick);
}

void ContinueMenu::OnFrame() {
    if (mPause || !MainMode->IsActive()) return;
    // Stopping at zero keeps a long frame from showing a negative number. Rounding up shows 3 for
    // 2.3 seconds, so 0 appears just as the time is up.
    mTimer = std::max(mTimer - Time::Get().Delta(), 0.0f);
    TimerText->Value = std::to_string(static_cast<int>(std::ceil(mTimer)));
    if (mTimer > 0) return;
    Owner().SetActive(false);
    GameMenu::instance->ShowFailMenu();
}

void ContinueMenu::ShowMode() {
    // Main and endless levels share the view with the countdown.
    const bool isBranch = SceneLoadManager::instance.PlayMode == PlayModeEnum::Branch;
    MainMode->SetActive(!isBranch);
    BranchMode->SetActive(isBranch);
}

void ContinueMenu::SetNoButton() {
    NoButton->Owner().SetActive(false);
    CallLater(panels::kDeclineDelay, &ContinueMenu::_ShowNoButton);
}

void ContinueMenu::_ShowNoButton() {
    NoButton->Owner().SetActive(true);
}

void ContinueMenu::OnContinueClick() {
    ShowAd();
    panels::HushAndClick();
}

void ContinueMenu::ShowAd() {
    const Ref<ContinueMenu> self = this;
    const auto onEarned = [self] {
        if (self) self->Revive();
    };
    // A reward refused for a short watch lets the count go on at once, as the close would.
    const auto resume = [self] {
        if (self) self->mPause = false;
    };
    // If no ad can be offered, the countdown simply runs on.
    if (GameGlobal::instance->OfferRewardedAd("continue", onEarned, resume, resume)) mPause = true;
}

void ContinueMenu::Revive() {
    // Cleared before the check below, so that a panel already closed does not open with a halted
    // countdown next time.
    mPause = false;
    // The player may have given up while the ad was opening.
    if (!IsRunning()) return;
    Player::instance->Continue();
    Owner().SetActive(false);
}

void ContinueMenu::OnNoClick() {
    Player& player = *Player::instance;
    const PlayModeEnum mode = SceneLoadManager::instance.PlayMode;
    player.ContinueNo();
    Owner().SetActive(false);
    // An endless run has no defeat as such: giving up shows the win panel with the coins earned.
    if (mode == PlayModeEnum::Endless) {
        GameMenu::instance->ShowWinMenu(std::to_string(player.KillCoin), std::to_string(player.WeaponCoin));
    } else {
        GameMenu::instance->ShowFailMenu();
    }
    PlayButtonSound();
    // Giving up counts toward the pop-up ad and offers an interstitial in main levels alone.
    if (mode != PlayModeEnum::Main) return;
    GameGlobal::instance->IncPopUpAdCount(kPopUpWeight);
    panels::OfferLevelInterstitial("continue_no");
}

} // namespace stillpoint
