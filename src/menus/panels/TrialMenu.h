#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace stillpoint {

/// Offers a weapon for this level only, free or for an ad.
class TrialMenu : public Component {
public:
    void OnStart() override { _Init(); }

    void SetNoButton();
    void SetIcon(const std::string& weaponName);
    /// A free trial cannot be declined.
    void SetFree(bool free);
    /// Resumes play, unless the buff panel is still open.
    void Close();

    // Set by the scene

    Ref<Button> AdButton;
    Ref<Text> AdButtonText;
    Ref<Image> AdIcon;
    Ref<Button> NoButton;
    Ref<Text> NameText;
    Ref<Image> Icon;
    /// A note on the kill coins of "Weapon2_1".
    Ref<Object> Weapon2KillCoin;
    Ref<Text> TitleText;
    Ref<Text> DescText;

private:
    void _Init();
    void OnAdClick();
    void OnNoClick();
    void StartTrial();

    bool mIsFree = false;
    std::string mWeaponName;
};

} // namespace stillpoint
