/*
 * Maps moments of play to event names and passes each name to Send, which may repeat, or to
 * SendOnce, which keeps a flag in the Store. Both look the token up first: the name must be in a
 * fixed list in the source file and have a token in the settings, else the call ends without a log
 * line. Level events get their index joined to the name, so each level is a separate event with
 * its own token and its own flag.
 */
#pragma once

#include <string>

namespace stillpoint {

/// The game's analytics events. Callers test nothing first: an event is sent only if its name has a token.
class GameEvent {
public:
    // Start and menus
    static void FirstStart() { SendOnce("FirstStart"); }
    // This and ClickSetting are separate events and neither calls the other, so a caller that
    // wants both the first click and the running count calls both. The same holds for the other
    // pairs whose names differ by First.
    static void ClickSettingFirst() { SendOnce("ClickSettingFirst"); }
    static void ClickSetting() { Send("ClickSetting"); }
    static void ClickShop() { Send("ClickShop"); }
    static void ClickEndlessFirst() { SendOnce("ClickEndlessFirst"); }
    static void ClickEndless() { Send("ClickEndless"); }
    static void ClickEndlessDouble() { Send("ClickEndlessDouble"); }
    static void ClickRankingFirst() { SendOnce("ClickRankingFirst"); }
    static void ClickRanking() { Send("ClickRanking"); }
    static void ClickLuckyBoxFirst() { SendOnce("ClickLuckyBoxFirst"); }
    static void ClickLuckyBox() { Send("ClickLuckyBox"); }
    static void ClickUpWeapon() { Send("ClickUpWeapon"); }
    static void ClickVidoLuckyBox() { Send("ClickVidoLuckyBox"); }
    static void UserActive() { Send("UserActive"); }
    static void UserAlive() { Send("UserAlive"); }

    // Tutorials
    static void NoobLevelMode() { SendOnce("NoobLevelMode"); }
    // Of the tutorial events, only this one, NoobDouble and NoobGet are in the followed list. The
    // others stop at the token check with their flag unset, so a name added to the list later
    // still gets its one send.
    static void NoobStart() { SendOnce("NoobStart"); }
    static void NoobMove() { SendOnce("NoobMove"); }
    static void NoobAttack() { SendOnce("NoobAttack"); }
    static void NoobPickknife() { SendOnce("NoobPickknife"); }
    static void NoobThrowknife() { SendOnce("NoobThrowknife"); }
    static void NoobPickgun() { SendOnce("NoobPickgun"); }
    static void NoobFire() { SendOnce("NoobFire"); }
    static void NoobDie() { SendOnce("NoobDie"); }
    static void NoobPass() { SendOnce("NoobPass"); }
    static void NoobDouble() { SendOnce("NoobDouble"); }
    static void NoobGet() { SendOnce("NoobGet"); }
    static void NoobHome() { SendOnce("NoobHome"); }
    static void NoobShop() { SendOnce("NoobShop"); }
    static void NoobIronpipe() { SendOnce("NoobIronpipe"); }
    static void NoobEquipIronpipe() { SendOnce("NoobEquipIronpipe"); }

    // Main levels; `index` counts from 0
    static void MainStartFirst(int index) { SendOnce(Indexed("MainStartFirst_", index)); }
    // The followed list holds indexes 1 to 5 for this event: MainStart(3) looks up "MainStart_3",
    // while 0 and 6 find no token and send nothing.
    static void MainStart(int index) { Send(Indexed("MainStart_", index)); }
    static void MainWinFirst(int index) { SendOnce(Indexed("MainWinFirst_", index)); }
    static void MainWin(int index) { Send(Indexed("MainWin_", index)); }
    static void MainDie(int index) { Send(Indexed("MainDie_", index)); }
    static void MainContinue(int index) { Send(Indexed("MainContinue_", index)); }
    static void MainUnlockMoneyFirst(int index) { SendOnce(Indexed("MainUnlockMoneyFirst_", index)); }
    static void MainUnlockMoney(int index) { Send(Indexed("MainUnlockMoney_", index)); }
    static void MainUnlockToBranchFirst(int index) { SendOnce(Indexed("MainUnlockToBranchFirst_", index)); }
    static void MainUnlockToBranch(int index) { Send(Indexed("MainUnlockToBranch_", index)); }
    static void MainUnlock(int index) { Send(Indexed("MainUnlock_", index)); }
    static void MainBuffSpeed() { Send("MainBuffSpeed"); }
    static void MainBuffFasterShoot() { Send("MainBuffFasterShoot"); }
    static void MainBuffPowerThrow() { Send("MainBuffPowerThrow"); }
    static void MainBuffLife() { Send("MainBuffLife"); }
    static void MainBuffGun() { Send("MainBuffGun"); }
    static void MainCoins() { Send("MainCoins"); }

    // Branch levels; `index` counts from 1
    static void BranchStartFirst(int index) { SendOnce(Indexed("BranchStartFirst_", index)); }
    // Only index 1 is followed among the branch levels, so BranchStart(2) makes "BranchStart_2"
    // and ends there.
    static void BranchStart(int index) { Send(Indexed("BranchStart_", index)); }
    static void BranchWin(int index) { Send(Indexed("BranchWin_", index)); }
    static void BranchDie(int index) { Send(Indexed("BranchDie_", index)); }
    static void BranchContinue(int index) { Send(Indexed("BranchContinue_", index)); }
    static void BuffSpeed() { Send("BuffSpeed"); }
    static void BuffFasterShoot() { Send("BuffFasterShoot"); }
    static void BuffPowerThrow() { Send("BuffPowerThrow"); }
    static void BuffLife() { Send("BuffLife"); }
    static void BuffGun() { Send("BuffGun"); }
    static void BranchCoins() { Send("BranchCoins"); }

    // Endless mode
    static void EndlessContinue() { Send("EndlessContinue"); }

private:
    // The number is joined unchanged, with no shift between levels that count from 0 and those
    // that count from 1.
    static std::string Indexed(const char* prefix, int index) { return prefix + std::to_string(index); }
    static void Send(const std::string& name);
    /// At most once per installation.
    static void SendOnce(const std::string& name);
    // Answers and records in one step: true once for a name, then false, since the call itself
    // sets the flag. Call it only when the event is about to be sent.
    static bool IsFirstTime(const std::string& name);
};

} // namespace stillpoint
