#pragma once

#include "engine/ui/Button.h"

namespace stillpoint {

/// The first page, with the logo. It finds its children "LOGO", "Image", "Image2" and "SButton" by name.
class CoverMenu : public Component {
public:
    Ref<Button> SettingButton;
    Ref<Button> StartButton;
    /// Unseen. Enough taps on the first let the second open the ad service's debugging screen.
    Ref<Button> AdDebugButton1;
    Ref<Button> AdDebugButton2;
    Ref<Button> DeleteButton;

    void OnStart() override;

private:
    void PlayLogoState(std::string_view state);
    void LogoIdle();
    void ToGame();
    void OnSetting();
    void OnStartButton();
    void CountAdDebugTap() { ++mAdDebugCount; }
    void OnAdDebug();

    int mAdDebugCount = 0;
    /// From the tap on start until the main page shows.
    bool mIsLeaving = false;
};

} // namespace stillpoint
