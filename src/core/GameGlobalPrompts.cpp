/*
 * Opens tips and the rating prompt, offers ads and creates the selected defeat effect. What must
 * survive a restart, such as the pop-up points and the prompts already shown, is kept in the
 * store, while the objects made here go through CreateListed and vanish with the next level load.
 */
#include "ads/AdOffers.h"
#include "core/AudioManager.h"
#include "core/GameGlobal.h"
#include "core/Progress.h"
#include "core/StoreKeys.h"
#include "core/TipCanvas.h"
#include "engine/Log.h"
#include "engine/store/Store.h"

namespace stillpoint {
namespace {

/// The prompt comes once while each of these is the highest playable main level.
constexpr int kFirstRatingLevel = 7;
constexpr int kLastRatingLevel = 12;

constexpr const char* kPopUpCountKey = "PopUpAdCount";
constexpr int kPointsForPopUp = 3;

} // namespace

void GameGlobal::ShowTip(const std::string& text) {
    CreateListed("Prefabs/Menu/TipCanvas").Get<TipCanvas>()->SetText(text);
}

void GameGlobal::ShowNoAdTip() {
    ShowTip("ads are not ready");
}

bool GameGlobal::OfferRewardedAd(const std::string& placement, std::function<void()> onEarned,
                                 std::function<void()> onClose, std::function<void()> onMissed) {
    const bool shown = TryRewardedAd(placement, std::move(onEarned), std::move(onClose), std::move(onMissed));
    // The tip covers only an ad that could not be shown. What happens once an ad is running is
    // reported through the callbacks.
    if (!shown) ShowNoAdTip();
    return shown;
}

void GameGlobal::StoreScorePlayLevel() {
    Store& store = Store::Get();
    if (store.GetInt(kRatingOverKey) != 0) return;
    store.SetInt(fmt::format("StoreScorePlayLevel_{}", store.GetInt("ShowStoreScoreCount")), 1);
}

void GameGlobal::ShowStoreScore() {
    Store& store = Store::Get();
    if (store.GetInt(kMenuHelp2DoneKey) == 0 || store.GetInt(kRatingOverKey) != 0) return;
    const int level = HighestMainLevel();
    // Equality, not a threshold: at levels 8 to 11 nothing opens, and a prompt not shown at 7 is
    // not made up for there.
    if (level != kFirstRatingLevel && level != kLastRatingLevel) return;
    // Level 7 uses "ShowStoreScoreLevel_5" and level 12 uses "ShowStoreScoreLevel_10", so each
    // prompt has its own flag.
    const std::string shownKey = fmt::format("ShowStoreScoreLevel_{}", level - 2);
    if (store.GetInt(shownKey) != 0) return;

    // The last prompt also ends the rating for good, which stops StoreScorePlayLevel too. Both
    // flags are written before the window opens, so the prompt counts as shown however it is
    // closed.
    if (level == kLastRatingLevel) store.SetInt(kRatingOverKey, 1);
    store.SetInt(shownKey, 1);
    CreateListed("Prefabs/Menu/StoreScore");
}

void GameGlobal::IncPopUpAdCount(int count) {
    if (!IsPopUpAd) return;
    const int points = Store::Get().GetInt(kPopUpCountKey) + count;
    Store::Get().SetInt(kPopUpCountKey, points);
    Log("PopUpAd Count:{}", points);
}

void GameGlobal::ShowPopUpAd() {
    const int points = Store::Get().GetInt(kPopUpCountKey);
    if (!IsPopUpAd || points < kPointsForPopUp) return;
    Log("PopUpAd Show:{}", points);
    // The points are spent only when the ad was accepted. Otherwise they stay, and the next call
    // tries again.
    if (OfferInterstitial("pop_up")) Store::Get().SetInt(kPopUpCountKey, 0);
}

bool GameGlobal::CreateSelectedEffect(Vec3 position, Quat rotation) {
    Object* effect = CreateSelectedEffect(position);
    if (!effect) return false;
    effect->SetPosition(position);
    effect->SetRotation(rotation);
    return true;
}

Object* GameGlobal::CreateSelectedEffect(Vec3 position) {
    // Reads the copy in SelectedEffect, not the store, so a new selection counts only after that
    // copy is refreshed.
    if (SelectedEffect != "Effect2") return nullptr;
    // Needs a running AudioManager. The returned sound is ignored, so muting does not stop the
    // effect itself.
    AudioManager::instance->PlaySound("effect2", position);
    return &CreateListed("Prefabs/Effect/Effect2");
}

} // namespace stillpoint
