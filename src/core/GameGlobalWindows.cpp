// The only file of the core that knows the windows' classes.

#include "core/GameGlobal.h"
#include "menus/windows/BlindBox.h"
#include "menus/windows/RewardCoin.h"
#include "menus/windows/UnlockMainLevelTip.h"
#include "menus/windows/UnlockWeapon.h"
#include "menus/windows/WinRanking.h"

namespace stillpoint {

// The pattern of most windows here: CreateListed makes the window from its template, and Init
// hands it the data and the callback. The template must carry the named component, because the
// result of Get is used without a check.
void GameGlobal::ShowUnlockWeapon(const std::string& weaponName, OnWindowClosed callback) {
    CreateListed("Prefabs/Menu/UnlockWeapon").Get<UnlockWeapon>()->Init(weaponName, std::move(callback));
}

void GameGlobal::ShowUnlockMainLevelTip(int index, OnWindowClosed callback) {
    CreateListed("Prefabs/Menu/UnlockMainLevelTip").Get<UnlockMainLevelTip>()->Init(index, std::move(callback));
}

void GameGlobal::ShowRewardCoin(int coin, OnWindowClosed callback) {
    CreateListed("Prefabs/Menu/RewardCoin").Get<RewardCoin>()->Init(coin, std::move(callback));
}

void GameGlobal::ShowBlindBox(bool returnButton, OnBlindBoxOpen onBlindBoxOpen, OnWindowClosed callback) {
    // The empty last argument means that nobody is told when the box's whole sequence has ended.
    ShowBlindBoxEx(returnButton, std::move(onBlindBoxOpen), std::move(callback), {});
}

void GameGlobal::ShowBlindBoxEx(bool returnButton, OnBlindBoxOpen onBlindBoxOpen, OnWindowClosed callback,
                                OnBlindBoxOpenFinish onBlindBoxOpenFinish) {
    // Both templates must carry a BlindBox component, since the code below treats them alike.
    BlindBox& box = *CreateListed(IsAndroid ? "Prefabs/Menu/BlindBox" : "Prefabs/Menu/BlindBox_iOS").Get<BlindBox>();
    box.Init(returnButton, std::move(onBlindBoxOpen), std::move(callback), std::move(onBlindBoxOpenFinish));
}

// Passes the name and country as they are at this moment; the country may be the text "null".
void GameGlobal::ShowRank(float time, OnWindowClosed callback) {
    CreateListed("Prefabs/Menu/WinRanking")
        .Get<WinRanking>()
        ->Init(PlayerName, PlayerCountry, time, std::move(callback));
}

// Unlike the other windows, this one gets no Init call and works from its template alone.
void GameGlobal::ShowQuitGameTip(OnWindowClosed /*callback*/) {
    CreateListed("Prefabs/Menu/QuitGameTip");
}

} // namespace stillpoint
