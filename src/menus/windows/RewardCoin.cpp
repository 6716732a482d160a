#include "menus/windows/RewardCoin.h"

#include "core/GameGlobal.h"
#include "menus/ButtonSound.h"

namespace stillpoint {

void RewardCoin::Init(int coin, OnWindowClosed callback) {
    CoinText->Value = GameGlobal::FormatCoin(coin);
    mOnWindowClosed = std::move(callback);
}

void RewardCoin::OnStart() {
    Button->OnClick.Add(this, &RewardCoin::OnButton);
}

void RewardCoin::OnButton() {
    mOnWindowClosed();
    PlayButtonSound();
    Close();
}

} // namespace stillpoint
