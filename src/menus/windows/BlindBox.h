#pragma once

#include <optional>

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Text.h"
#include "menus/windows/Window.h"

namespace stillpoint {

/// The window in which one box is opened for coins. Every twentieth box also brings a weapon.
class BlindBox : public Window {
public:
    Ref<Button> ReturnButton;
    Ref<Button> CoinButton;
    Ref<Button> OpenButton;
    Ref<Text> CoinText;
    /// Shown only while an opening runs.
    Ref<Object> OpenBox;
    /// The progress toward the next weapon.
    Ref<Object> Schedule;
    Ref<Text> ScheduleName;
    Ref<Text> ScheduleDesc;
    Ref<Text> ScheduleText;
    Ref<Object> ScheduleBar;
    Ref<ClipPlayer> OpenBoxAnimation;

    /// Without a Return button, `onBlindBoxOpenFinish` is the only way on.
    void Init(bool returnButton, OnBlindBoxOpen onBlindBoxOpen, OnWindowClosed callback,
              OnBlindBoxOpenFinish onBlindBoxOpenFinish);

    /// The coins for a draw from 1 to 100.
    static int CoinsForDraw(int draw);
    static std::string GetAnimationName(int coin);

    void OnStart() override { _Init(); }
    void OnFrame() override;

private:
    static std::optional<std::string> GetNextWeapon();
    static int GetRewardCoin();

    void _Init();
    void OnOpen();
    void Open();
    void _Box();
    void _Reward();
    void UnlockWeapon();
    void Finish();
    void StoreSchedule(int nowSchedule);
    void SetSchedule(int nowSchedule, int maxSchedule);

    std::string mAnimationName;
    int mNextRewardCoin = 0;
    /// Boxes to a weapon, and those opened since the last one.
    int mMaxSchedule = 20;
    int mNowSchedule = 0;
    OnBlindBoxOpen mOnBlindBoxOpen;
    OnBlindBoxOpenFinish mOnBlindBoxOpenFinish;
};

} // namespace stillpoint
