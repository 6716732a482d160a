/*
 * Runs the first page from the logo's entry to the change to the main page. On Android the start
 * tap plays the logo's exit, and a delayed call changes the page; elsewhere the page changes at
 * once. mIsLeaving spans that wait: it swallows further taps on start and keeps the delayed idle
 * state from cutting into the exit.
 */
#include "menus/pages/CoverMenu.h"

#include "ads/GameEvent.h"
#include "ads/VMaxSdk.h"
#include "core/GameGlobal.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "menus/ButtonSound.h"
#include "menus/pages/MenuManager.h"
#include "menus/panels/GameMenu.h"

namespace stillpoint {
namespace {

constexpr float kLogoEntrySeconds = 1;
// Longer than the entry time, so after an early tap LogoIdle comes due while mIsLeaving is still
// set. With a tap at 0.5 seconds, LogoIdle is due at 1 and ToGame at 1.7.
constexpr float kLogoExitSeconds = 1.2f;
constexpr const char* kLogoIdleState = "kelmodaiji";
/// The taps on the first ad-debug button must be more than this.
constexpr int kAdDebugUnlockCount = 5;

} // namespace

void CoverMenu::OnStart() {
    Object& logo = *Owner().Find("LOGO");
    logo.SetActive(GameGlobal::IsAndroid);
    if (auto* entry = logo.Get<ClipPlayer>(); entry && GameGlobal::IsAndroid) entry->Play("LOGO_jinru");
    Owner().Find("Image")->SetActive(GameGlobal::IsAndroid);
    Owner().Find("Image2")->SetActive(!GameGlobal::IsAndroid);

    SettingButton->OnClick.Add(this, &CoverMenu::OnSetting);
    StartButton->OnClick.Add(this, &CoverMenu::OnStartButton);
    // Needed off Android too, because LogoIdle also starts the start button's clip.
    CallLater(kLogoEntrySeconds, &CoverMenu::LogoIdle);
    AdDebugButton1->OnClick.Add(this, &CoverMenu::CountAdDebugTap);
    AdDebugButton2->OnClick.Add(this, &CoverMenu::OnAdDebug);
    DeleteButton->Owner().SetActive(false);
}

void CoverMenu::PlayLogoState(std::string_view state) {
    if (GameGlobal::IsAndroid) Owner().Find("LOGO")->Get<Animator>()->Play(state);
}

void CoverMenu::LogoIdle() {
    // A quick tap on start has already sent the logo off.
    if (!mIsLeaving) PlayLogoState(kLogoIdleState);
    Owner().Find("SButton")->Get<ClipPlayer>()->Play("Start Button");
}

void CoverMenu::OnSetting() {
    GameMenu::instance->ShowSettingMenu();
    PlayButtonSound();
}

void CoverMenu::OnStartButton() {
    if (mIsLeaving) return;
    if (GameGlobal::IsAndroid) {
        mIsLeaving = true;
        PlayLogoState("kelmotuichu");
        CallLater(kLogoExitSeconds, &CoverMenu::ToGame);
    } else {
        ToGame();
    }
    PlayButtonSound();
    GameEvent::FirstStart();
}

void CoverMenu::ToGame() {
    // Without this, start would ignore taps once the player came back to this page.
    mIsLeaving = false;
    // So that the logo is back in its place when the player returns.
    PlayLogoState(kLogoIdleState);
    MenuManager::instance->ToMainMenu();
}

void CoverMenu::OnAdDebug() {
    // Five taps still fall short and the sixth is enough. Nothing here resets the count.
    if (mAdDebugCount <= kAdDebugUnlockCount) return;
    Vtk::VMaxSdk::Instance().ShowMediationDebugger();
    LogLine("ShowMediationDebugger");
    GameGlobal::instance->ShowTip("ShowMediationDebugger");
}

} // namespace stillpoint
