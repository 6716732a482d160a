/*
 * Wires the hub's buttons and runs the blind box's cooldown. A tap on the box opens it when the
 * cooldown is over, or else offers an ad for it while offers remain; both ways meet in ToBlindBox,
 * whose callback starts the next cooldown. The opening time is kept in the store and in
 * mBlindBoxNextOpenTime, and OnFrame counts down from the member, so both have to change together.
 */
#include "menus/pages/MainMenu.h"

#include <limits>

#include "ads/GameEvent.h"
#include "core/GameGlobal.h"
#include "core/SceneLoadManager.h"
#include "menus/ButtonSound.h"
#include "menus/StoredTime.h"
#include "menus/pages/MenuManager.h"
#include "menus/panels/GameMenu.h"

namespace stillpoint {
namespace {

constexpr const char* kNextOpenTimeKey = "BlindBoxNextOpenTime";
constexpr const char* kAdBoxCountKey = "MainMenuAdToBlindBoxCount";
constexpr int kCooldownSeconds = 600;
/// Per installation.
constexpr int kAdBoxOffers = 3;

void ToWarehouse() {
    GameEvent::ClickShop();
    MenuManager::instance->ToWarehouseMenu();
}

void OfferEndless() {
    GameEvent::ClickEndlessFirst();
    GameEvent::ClickEndless();
    GameGlobal::instance->OfferRewardedAd("to_endless", [] { SceneLoadManager::instance.LoadEndless(); });
}

void ShowRanking() {
    GameEvent::ClickRankingFirst();
    GameEvent::ClickRanking();
    GameGlobal::instance->ShowRank(0, [] {});
}

} // namespace

void MainMenu::OnStart() {
    TitleObject->SetActive(GameGlobal::IsAndroid);
    for (const Ref<Button>& button : {MapButton, EndlessButton}) {
        button->Owner().Find("iOSImage")->SetActive(!GameGlobal::IsAndroid);
    }

    OnClickWithSound(*ReturnButton, [] { MenuManager::instance->ToCoverMenu(); });
    OnClickWithSound(*SettingButton, [] { GameMenu::instance->ShowSettingMenu(); });
    OnClickWithSound(*MapButton, [] { MenuManager::instance->ToMapMenu(); });
    OnClickWithSound(*WarehouseButton, ToWarehouse);
    OnClickWithSound(*BoxButton, this, &MainMenu::OnBox);
    if (GameGlobal::IsAndroid) {
        OnClickWithSound(*EndlessButton, OfferEndless);
        OnClickWithSound(*LeaderboardButton, ShowRanking);
    } else {
        for (const Ref<Button>& button : {EndlessButton, LeaderboardButton}) {
            // Added without the helper, so this tip comes without the button sound.
            button->OnClick.Add([] { GameGlobal::instance->ShowTip("In development"); });
        }
    }

    // With nothing stored this is 0, a time long past, so a new player finds the box ready.
    mBlindBoxNextOpenTime = ReadStoredTime(kNextOpenTimeKey);
    SetBoxButton(GameGlobal::GetTimeStamp() >= mBlindBoxNextOpenTime);
}

void MainMenu::OnFrame() {
    CoinText->Value = GameGlobal::instance->GetStringCoin();
    const std::int64_t now = GameGlobal::GetTimeStamp();
    if (now < mBlindBoxNextOpenTime) {
        // FormatTime gets an int, while the stored time has 64 bits. The cap keeps a wait beyond
        // about 68 years from turning into a wrong number in the cast.
        const auto left = std::min<std::int64_t>(mBlindBoxNextOpenTime - now, std::numeric_limits<int>::max());
        BoxButtonTimerText->Value = GameGlobal::FormatTime(static_cast<int>(left));
    } else if (BoxButtonTimer->IsActive()) {
        // Runs once per cooldown, since it hides the timer that the condition looks for.
        SetBoxButton(true);
    }
}

void MainMenu::SetBoxButton(bool interactable) {
    BoxButtonOpen->SetActive(interactable);
    BoxButtonTimer->SetActive(!interactable);
    BoxButtonAd->SetActive(Store::Get().GetInt(kAdBoxCountKey) < kAdBoxOffers);
}

void MainMenu::OnBox() {
    if (mBlindBoxNextOpenTime < GameGlobal::GetTimeStamp()) {
        ToBlindBox(this);
    } else {
        ShowAdToBlindBox();
    }
}

void MainMenu::ToBlindBox(const Ref<MainMenu>& page) {
    GameEvent::ClickLuckyBoxFirst();
    GameEvent::ClickLuckyBox();
    // The time is stored first, so the cooldown holds even when the page is gone. Called at 1000,
    // it sets the next opening to 1600. A box earned by an ad also starts the full 600 seconds
    // anew.
    const auto startCooldown = [page] {
        const std::int64_t nextOpenTime = GameGlobal::GetTimeStamp() + kCooldownSeconds;
        WriteStoredTime(kNextOpenTimeKey, nextOpenTime);
        if (!page) return;
        page->mBlindBoxNextOpenTime = nextOpenTime;
        page->SetBoxButton(false);
    };
    GameGlobal::instance->ShowBlindBox(true, startCooldown, [] {});
}

void MainMenu::ShowAdToBlindBox() {
    const int count = Store::Get().GetInt(kAdBoxCountKey);
    // The count stands at 0, 1 and 2 before the three offers; at 3 a tap gets no further.
    if (count >= kAdBoxOffers) return;
    // The offer counts even when no ad is ready.
    Store::Get().SetInt(kAdBoxCountKey, count + 1);
    GameGlobal::instance->OfferRewardedAd("main_menu_to_blind_box", [page = Ref<MainMenu>(this)] { ToBlindBox(page); });
}

} // namespace stillpoint
