// The only file of the core that knows the windows' classes.

#include "core/GameGlobal.h"
#include "menus/windows/BlindBox.h"
#include "menus/windows/RewardCoin.h"
#include "menus/windows/UnlockMainLevelTip.h"
#include "menus/windows/UnlockWeapon.h"
#include "menus/windows/WinRanking.h"

namespace stillpoint {

void GameGlobal::ShowUnlockWeapon(const std::string& weaponName, OnWindowClosed callback) {
    OpenWindow("UnlockWeapon").Get<UnlockWeapon>()->Init(weaponName, std::move(callback));
}

void GameGlobal::ShowUnlockMainLevelTip(int index, OnWindowClosed callback) {
    OpenWindow("UnlockMainLevelTip").Get<UnlockMainLevelTip>()->Init(index, std::move(callback));
}

void GameGlobal::ShowRewardCoin(int coin, OnWindowClosed callback) {
    OpenWindow("RewardCoin").Get<RewardCoin>()->Init(coin, std::move(callback));
}

void GameGlobal::ShowBlindBox(bool returnButton, OnBlindBoxOpen onBlindBoxOpen, OnWindowClosed callback) {
    ShowBlindBoxEx(returnButton, std::move(onBlindBoxOpen), std::move(callback), {});
}

void GameGlobal::ShowBlindBoxEx(bool returnButton, OnBlindBoxOpen onBlindBoxOpen, OnWindowClosed callback,
                                OnBlindBoxOpenFinish onBlindBoxOpenFinish) {
    BlindBox& box = *OpenWindow(IsAndroid ? "BlindBox" : "BlindBox_iOS").Get<BlindBox>();
    box.Init(returnButton, std::move(onBlindBoxOpen), std::move(callback), std::move(onBlindBoxOpenFinish));
}

void GameGlobal::ShowRank(float time, OnWindowClosed callback) {
    OpenWindow("WinRanking").Get<WinRanking>()->Init(PlayerName, PlayerCountry, time, std::move(callback));
}

void GameGlobal::ShowQuitGameTip(OnWindowClosed /*callback*/) {
    OpenWindow("QuitGameTip");
}

} // namespace stillpoint
