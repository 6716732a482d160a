/*
 * Decides in every frame whether the level goes on, is won or is lost. OnFrame runs the rule of
 * the current scene mode before it lets the player act, so a verdict that sets GamePause already
 * stops the movement of the same frame. The rules weigh mHP, EnemyCount and the mode's timer and
 * end in _ToWin or _ToContinue, which pause the level and ask for a panel. Continue lifts that
 * pause again after it has refilled what was lost.
 */
#include "ads/GameEvent.h"
#include "core/SceneLoadManager.h"
#include "engine/scene/Time.h"
#include "level/hud/HUDCanvas.h"
#include "level/hud/JoyStickControl.h"
#include "level/player/Player.h"
#include "level/tutorial/GameHelp.h"
#include "level/weapons/WeaponManager.h"
#include "menus/panels/GameMenu.h"
#include "tables/NumberText.h"

namespace stillpoint {
namespace {

/// Seconds from the win to its panel.
constexpr float kWinWait = 1;
/// Seconds for which the continue panel offers a revival.
constexpr int kContinueTime = 10;

} // namespace

void Player::OnFrame() {
    _CameraMove();
    // No mode rule runs behind a start panel, so its timers stand still until the panel is gone.
    if (IsStartPanelShown()) return;

    JoyStickControl::instance->Button1Lock->SetActive(!WeaponManager::instance->CanAttack());
    if (mGodTimer > 0) mGodTimer -= Time::Get().Delta();
    RunModeRule();

    // The move card pauses the level like the other cards, yet asks the player to walk, hence the
    // exception.
    if (!GamePause || GameHelp::IsMoveCardShown()) {
        Play();
    } else {
        Time::Get().SetScale(1);
        StopSounds();
    }
}

bool Player::IsStartPanelShown() {
    return GameMenu::instance->Buff->IsActive() || GameMenu::instance->Trial->IsActive();
}

void Player::RunModeRule() {
    switch (NowSceneMode) {
        case SceneModeEnum::Normal:
        case SceneModeEnum::Boss1: EndWhenDecided(mHP <= 0); break;
        case SceneModeEnum::Countdown:
            // Real time: standing still slows the world but not this clock.
            if (!GamePause) mCountdownTimer -= Time::Get().RealDelta();
            HUDCanvas::instance->SetCountdownModeTimerText(mCountdownTimer);
            EndWhenDecided(mHP <= 0 || mCountdownTimer <= 0);
            break;
        case SceneModeEnum::Increase: RunWaveRule(); break;
        case SceneModeEnum::Endless: RunEndlessRule(); break;
    }
}

// The last kill wins even in the frame of a defeat.
void Player::EndWhenDecided(bool defeated) {
    if (EnemyCount <= 0) {
        _ToWin();
    } else if (defeated) {
        _ToContinue();
    }
}

void Player::RunWaveRule() {
    // Unlike in EndWhenDecided, defeat is tested first here. Either verdict sets GamePause, so the
    // return below keeps a decided level from getting another wave.
    if (mHP <= 0) {
        _ToContinue();
    } else if (mIncreaseFinish && EnemyCount <= 0) {
        _ToWin();
    }
    if (GamePause) return;

    mCountdownTimer -= Time::Get().RealDelta();
    // Clearing the field brings the next wave early and restarts the full wait.
    if (mCountdownTimer <= 0 || EnemyCount <= 0) {
        mCountdownTimer = mIncreaseCountdownTime;
        IncreaseSceneEnemy(mIncreaseEnemyCount, true);
    }
}

void Player::RunEndlessRule() {
    if (mHP > 0) {
        GameTimer += Time::Get().RealDelta();
        HUDCanvas::instance->SetCountdownModeTimerTextEx(GameTimer);
        EndlessAddGameObject();
    } else if (mEndlessToContinue) {
        _ToWin();
    } else {
        _ToContinue();
    }
}

// Both reactions run in every frame until a panel ends the level; a panel that is open refuses to open again.

void Player::_ToWin() {
    GamePause = true;
    // The rule comes back here in each frame, so the wait adds up over many calls.
    mEndTimer += Time::Get().Delta();
    if (mEndTimer <= kWinWait) return;
    mEndTimer = 0;
    GameMenu::instance->ShowWinMenu(std::to_string(KillCoin), std::to_string(WeaponCoin));
}

void Player::_ToContinue() {
    GameMenu::instance->ShowContinueMenu(kContinueTime);
    GamePause = true;
}

void Player::Continue() {
    const SceneLoadManager& level = SceneLoadManager::instance;
    // Without fresh time, a level lost to the clock would be lost again in the next frame.
    if (NowSceneMode == SceneModeEnum::Countdown) mCountdownTimer = ParseFloat(level.ExtendedAttributes.at(0));
    SetHearts(PlayerBuff01 ? kFullHP + 1 : kFullHP, PlayerBuff01);
    GamePause = false;

    switch (level.PlayMode) {
        case PlayModeEnum::Main:
            // Numbered as in the level title: MainLevel 2 is reported as 1, and MainLevel 1 not at
            // all.
            if (level.MainLevel > 1) GameEvent::MainContinue(level.MainLevel - 1);
            break;
        case PlayModeEnum::Branch: GameEvent::BranchContinue(level.BranchLevel); break;
        case PlayModeEnum::Endless:
            GameEvent::EndlessContinue();
            // Endless mode revives once; the next defeat goes to the win panel.
            mEndlessToContinue = true;
            break;
    }
}

void Player::ContinueNo() {
    // mHP is still 0 or less, so the next RunEndlessRule takes the _ToWin branch.
    if (SceneLoadManager::instance.PlayMode == PlayModeEnum::Endless) mEndlessToContinue = true;
}

} // namespace stillpoint
