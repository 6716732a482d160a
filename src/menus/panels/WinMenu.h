#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace stillpoint {

/// Pays out the run's coins, once, grants the level's weapon and leaves the level.
class WinMenu : public Component {
public:
    void OnStart() override { _Init(); }

    /// Writes the two amounts and the captions of the buttons.
    void ShowCoins(const std::string& kill, const std::string& weapon);
    /// Holds the plain payout back for a moment.
    void SetNoButton();

    // Set by the scene

    Ref<Text> KillText;
    Ref<Text> WeaponText;
    /// The multiplied payout, for an ad.
    Ref<Button> AdButton;
    /// Leaves without coins. It is never shown.
    Ref<Button> NoButton;
    Ref<Button> GetButton;
    Ref<Text> AdButtonText;
    Ref<Text> GetButtonText;

private:
    void _Init();
    void _ShowNoButton();
    void OnAdClick();
    void OnGetClick();
    void OnNoClick();
    void ShowAd();
    /// Pays `multiple` times the run's coins and goes on, unless that has been done.
    void Settle(int multiple);
    static void ShowNext();
    static void ToMenu();

    bool mSettled = false;
};

} // namespace stillpoint
