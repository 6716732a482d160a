/*
 * Tells how a locked item can be had and lets the player act on it. Init sorts the item into one
 * UnlockType, which sets the texts and later decides what OnOk does: offer a blind box, buy for
 * coins or merely close. When coins are short, a box is offered instead and the tip stays open, so
 * its buy button is refreshed once the box has closed.
 */
#include "menus/windows/UnlockItemTip.h"

#include "ads/GameEvent.h"
#include "core/GameGlobal.h"
#include "menus/ButtonSound.h"
#include "menus/Items.h"
#include "menus/windows/BlindBoxOffer.h"
#include "tables/GameData.h"

namespace stillpoint {

void UnlockItemTip::Init(const std::string& name, OnWindowClosed callback) {
    Icon->ShowAtNativeSize(ItemPicturePath(name));
    mOnWindowClosed = std::move(callback);
    // FlushBuyButton and Price look the item up by mName, so it has to be set before the switch.
    mName = name;
    NameText->Value = ItemDisplayName(name);
    mUnlockType = GetUnlockType(name);
    switch (mUnlockType) {
        case UnlockType::None: break;
        case UnlockType::BlindBox:
            AdIcon->SetActive(true);
            DescText->Value = "LUCKY BOX";
            NoButton->Owner().SetActive(true);
            ButtonText->Value = "OPEN";
            break;
        case UnlockType::Level:
            // A reward level of 4 reads "PASS LEVEL 5".
            DescText->Value = "PASS LEVEL " + std::to_string(*RewardLevelOf(name) + 1);
            NoButton->Owner().SetActive(false);
            ButtonText->Value = "OK";
            break;
        case UnlockType::Coins:
            FlushBuyButton();
            DescText->Value = GameGlobal::FormatCoin(Price());
            NoButton->Owner().SetActive(true);
            break;
    }
}

void UnlockItemTip::_Init() {
    OkButton->OnClick.Add(this, &UnlockItemTip::OnOk);
    NoButton->OnClick.Add<Window>(this, &Window::Conclude);
}

// The order of the tests matters: an item in both the blind box and the coin table counts as a
// blind box item and shows no price.
UnlockItemTip::UnlockType UnlockItemTip::GetUnlockType(const std::string& name) {
    if (std::ranges::count(GameData::BlindBoxUnlock, name) > 0) return UnlockType::BlindBox;
    if (RewardLevelOf(name)) return UnlockType::Level;
    return GameData::CoinUnlockItem.contains(name) ? UnlockType::Coins : UnlockType::None;
}

// Meant for items of type Coins; `at` fails for a name without a price.
int UnlockItemTip::Price() const {
    return GameData::CoinUnlockItem.at(mName);
}

bool UnlockItemTip::IsAffordable() const {
    return GameGlobal::instance->Coin >= Price();
}

void UnlockItemTip::FlushBuyButton() {
    AdIcon->SetActive(!IsAffordable());
    ButtonText->Value = IsAffordable() ? "BUY" : "GET COINS";
}

void UnlockItemTip::ShowAdToBlindBox() {
    GameEvent::ClickVidoLuckyBox();
    OfferBlindBox("warehouse_unlock_to_blind_box", [tip = Ref<UnlockItemTip>(this)] {
        if (tip && tip->mUnlockType == UnlockType::Coins) tip->FlushBuyButton();
    });
}

void UnlockItemTip::OnOk() {
    switch (mUnlockType) {
        case UnlockType::None: return;
        case UnlockType::BlindBox: ShowAdToBlindBox(); break;
        case UnlockType::Level: break;
        case UnlockType::Coins:
            if (!IsAffordable()) {
                ShowAdToBlindBox();
                PlayButtonSound();
                return;
            }
            // Reached only when the item is affordable, so the price cannot take the balance below
            // 0.
            GameGlobal::instance->IncCoin(-Price());
            GameGlobal::instance->SetUnlockItem(mName);
            break;
    }
    Conclude();
}

} // namespace stillpoint
