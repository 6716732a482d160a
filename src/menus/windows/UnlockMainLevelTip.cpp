/*
 * Fills a tip for one priced level, whose OK button buys the level, leads to a branch level or
 * just closes. Init chooses the captions once, from the coins held at that moment. OnOk goes by
 * whether BuyMainLevel succeeds, not by the caption. mIndex and mBranchIndex carry the choice from
 * Init to the click.
 */
#include "menus/windows/UnlockMainLevelTip.h"

#include "ads/GameEvent.h"
#include "core/GameGlobal.h"
#include "engine/Format.h"
#include "menus/ButtonSound.h"
#include "menus/pages/MapMenu.h"
#include "tables/GameData.h"

namespace stillpoint {
namespace {

constexpr float kNoButtonDelay = 1.5f;

} // namespace

void UnlockMainLevelTip::Init(int index, OnWindowClosed callback) {
    mIndex = index;
    mOnWindowClosed = std::move(callback);
    mBranchIndex = MapMenu::HighestOpenBranch();
    const int price = GameData::MainLevelUnlockPrice.at(index);
    if (GameGlobal::instance->Coin >= price) {
        OkButtonText->Value = GameGlobal::FormatCoin(price) + " Coins Unlock";
        OkButtonAdImage->Owner().SetActive(false);
        PriceText->Value.clear();
        DescText->Value.clear();
    } else {
        ShowShortfall(price);
    }
    SetNoButton();
}

// Reads mIndex and mBranchIndex, so Init sets both before calling it.
void UnlockMainLevelTip::ShowShortfall(int price) {
    GameEvent::MainUnlockMoneyFirst(mIndex);
    GameEvent::MainUnlockMoney(mIndex);
    const bool offersBranch = mBranchIndex >= 0;
    OkButtonText->Value = offersBranch ? "GO" : "OK";
    OkButtonAdImage->Owner().SetActive(offersBranch);
    PriceText->Value = GameGlobal::instance->GetStringCoin() + "/" + GameGlobal::FormatCoin(price);
    DescText->Value = fmt::format("No enough Gold Coins to enter \"LEVEL {}\".", mIndex);
    if (offersBranch) {
        // The index counts from 0 and the caption from 1, so branch 0 reads "HELL 01".
        DescText->Value += fmt::format("\nChallenge \"HELL 0{}\" to obtain more gold coins.", mBranchIndex + 1);
    }
}

void UnlockMainLevelTip::SetNoButton() {
    NoButton->Owner().SetActive(false);
    // Brings the button back after 1.5 seconds; until then OkButton is the way out.
    CallLater(kNoButtonDelay, &UnlockMainLevelTip::_ShowNoButton);
}

void UnlockMainLevelTip::_ShowNoButton() {
    NoButton->Owner().SetActive(true);
}

void UnlockMainLevelTip::OnStart() {
    OkButton->OnClick.Add(this, &UnlockMainLevelTip::OnOk);
    NoButton->OnClick.Add<Window>(this, &Window::Dismiss);
}

void UnlockMainLevelTip::OnOk() {
    if (MapMenu::BuyMainLevel(mIndex)) {
        // Runs before Dismiss, which destroys the window's object.
        mOnWindowClosed();
    } else if (mBranchIndex >= 0) {
        GameEvent::MainUnlockToBranchFirst(mIndex);
        GameEvent::MainUnlockToBranch(mIndex);
        MapMenu::BranchLevelShowAd(mBranchIndex);
    }
    Dismiss();
}

} // namespace stillpoint
