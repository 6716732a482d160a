#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace stillpoint {

/// Offers the fallen player a revival for an ad, against a countdown except in branch levels.
class ContinueMenu : public Component {
public:
    void OnStart() override { _Init(); }
    void OnFrame() override;

    /// Shows the view that belongs to the play mode.
    void ShowMode();
    /// Holds the No button back for a moment.
    void SetNoButton();

    /// Seconds left of the countdown.
    float mTimer = 0;

    // Set by the scene

    Ref<Text> TimerText;
    Ref<Button> ContinueButton;
    Ref<Button> NoButton;
    /// The view with the countdown.
    Ref<Object> MainMode;
    Ref<Object> BranchMode;

private:
    void _Init();
    void _ShowNoButton();
    void OnContinueClick();
    void OnNoClick();
    void ShowAd();
    void Revive();

    /// The countdown waits for an ad.
    bool mPause = false;
};

} // namespace stillpoint
