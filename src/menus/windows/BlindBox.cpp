/*
 * Runs an opening as a chain of steps: Open counts the box and draws the coins, _Box plays the
 * clip for that amount, _Reward shows the coins, UnlockWeapon grants a weapon if the count is
 * full, and Finish tells the opener. mNextRewardCoin and mAnimationName carry the draw from one
 * step to the next, while the count is kept in the Store and outlives the window.
 */
#include "menus/windows/BlindBox.h"

#include "core/AudioManager.h"
#include "core/GameGlobal.h"
#include "engine/Format.h"
#include "engine/scene/Random.h"
#include "engine/store/Store.h"
#include "menus/ButtonSound.h"
#include "tables/GameData.h"

namespace stillpoint {
namespace {

constexpr const char* kScheduleKey = "BlindBoxSchedule";
/// Only a damaged save holds more; counting on from there must not overflow.
constexpr int kLargestStoredSchedule = 1'000'000'000;
constexpr float kRattleSeconds = 1;
constexpr float kRevealSeconds = 2.5f;

} // namespace

void BlindBox::Init(bool returnButton, OnBlindBoxOpen onBlindBoxOpen, OnWindowClosed callback,
                    OnBlindBoxOpenFinish onBlindBoxOpenFinish) {
    ReturnButton->Owner().SetActive(returnButton);
    mOnBlindBoxOpen = std::move(onBlindBoxOpen);
    mOnWindowClosed = std::move(callback);
    mOnBlindBoxOpenFinish = std::move(onBlindBoxOpenFinish);
}

void BlindBox::_Init() {
    ReturnButton->OnClick.Add<Window>(this, &Window::Conclude);
    OpenButton->OnClick.Add(this, &BlindBox::OnOpen);
    OpenButton->Owner().SetActive(true);
    OpenBox->SetActive(false);
    mNowSchedule = std::clamp(Store::Get().GetInt(kScheduleKey), 0, kLargestStoredSchedule);
    SetSchedule(mNowSchedule, mMaxSchedule);
    Schedule->SetActive(GetNextWeapon().has_value());
}

void BlindBox::OnFrame() {
    CoinText->Value = GameGlobal::instance->GetStringCoin();
}

void BlindBox::OnOpen() {
    OpenButton->Owner().SetActive(false);
    Open();
    PlayButtonSound();
}

void BlindBox::Open() {
    // OpenBox doubles as the mark of a running opening, so a second call neither calls the opener
    // nor counts again.
    if (OpenBox->IsActive()) return;
    // Called without a check, unlike the finish callback, so an opener with nothing to do must
    // still pass a function.
    mOnBlindBoxOpen();
    StoreSchedule(mNowSchedule + 1);
    OpenBox->SetActive(true);
    OpenBoxAnimation->Play("manghedaiji");
    mNextRewardCoin = GetRewardCoin();
    mAnimationName = GetAnimationName(mNextRewardCoin);
    CallLater(kRattleSeconds, &BlindBox::_Box);
    AudioManager::instance->PlaySound("blind_box_1");
}

void BlindBox::_Box() {
    OpenBoxAnimation->Stop();
    OpenBoxAnimation->Play(mAnimationName);
    AudioManager::instance->PlaySound("blind_box_2");
    CallLater(kRevealSeconds, &BlindBox::_Reward);
}

void BlindBox::_Reward() {
    AudioManager::instance->PlaySound("blind_box_3");
    // The amount is copied into the callback, so the coins are paid even if this window has gone;
    // only the steps after that need it.
    GameGlobal::instance->ShowRewardCoin(mNextRewardCoin, [box = Ref<BlindBox>(this), coin = mNextRewardCoin] {
        GameGlobal::instance->IncCoin(coin);
        if (!box) return;
        box->OpenBox->SetActive(false);
        box->UnlockWeapon();
    });
}

void BlindBox::UnlockWeapon() {
    const std::optional<std::string> weapon = GetNextWeapon();
    // The twentieth box brings the count to 20 and passes this test. Once all the weapons are
    // owned nothing here resets the count, so it keeps growing.
    if (mNowSchedule < mMaxSchedule || !weapon) {
        Finish();
        return;
    }
    // Any surplus is dropped: 23 goes back to 0, not to 3.
    StoreSchedule(0);
    GameGlobal::instance->SetUnlockItem(*weapon);
    GameGlobal::instance->ShowUnlockWeapon(*weapon, [box = Ref<BlindBox>(this)] {
        if (box) box->Finish();
    });
}

void BlindBox::Finish() {
    if (!GetNextWeapon()) Schedule->SetActive(false);
    if (mOnBlindBoxOpenFinish) mOnBlindBoxOpenFinish();
}

void BlindBox::StoreSchedule(int nowSchedule) {
    mNowSchedule = nowSchedule;
    Store::Get().SetInt(kScheduleKey, mNowSchedule);
    SetSchedule(mNowSchedule, mMaxSchedule);
}

void BlindBox::SetSchedule(int nowSchedule, int maxSchedule) {
    // Boxes closed early carry the count past its end; the bar stays in its frame.
    ScheduleBar->SetLocalScale({Clamp01(static_cast<float>(nowSchedule) / maxSchedule), 1, 1});
    ScheduleText->Value = fmt::format("{}/{}", nowSchedule, maxSchedule);
}

// The table's order decides which weapon comes next.
std::optional<std::string> BlindBox::GetNextWeapon() {
    for (const std::string& weapon : GameData::BlindBoxUnlock) {
        if (!GameGlobal::instance->IsUnlockItem(weapon)) return weapon;
    }
    return std::nullopt;
}

int BlindBox::GetRewardCoin() {
    return CoinsForDraw(Random::Get().Int(1, 101));
}

// An even draw gives 1000 coins in 2 of 100 cases, 800 in 6, 500 in 6, 300 in 21 and 100 in 65, on
// average 226 a box.
int BlindBox::CoinsForDraw(int draw) {
    if (draw <= 2) return 1000;
    if (draw <= 8) return 800;
    if (draw <= 14) return 500;
    if (draw <= 35) return 300;
    return 100;
}

std::string BlindBox::GetAnimationName(int coin) {
    if (coin == 1000) return "feichu_3";
    return coin >= 300 && coin <= 800 ? "feichu_2" : "feichu";
}

} // namespace stillpoint
