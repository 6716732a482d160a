/*
 * Writes the formatted amount and keeps the callback for the closing; no coins are paid here.
 */
#include "menus/windows/RewardCoin.h"

#include "core/GameGlobal.h"

namespace stillpoint {

void RewardCoin::Init(int coin, OnWindowClosed callback) {
    CoinText->Value = GameGlobal::FormatCoin(coin);
    mOnWindowClosed = std::move(callback);
}

void RewardCoin::OnStart() {
    Button->OnClick.Add<Window>(this, &Window::Conclude);
}

} // namespace stillpoint
