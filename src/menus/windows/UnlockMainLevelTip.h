#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/windows/Window.h"

namespace stillpoint {

/// Shows what a priced main level costs, and offers a branch level in which to earn the rest.
class UnlockMainLevelTip : public Window {
public:
    Ref<Button> OkButton;
    Ref<Image> OkButtonAdImage;
    Ref<Text> OkButtonText;
    Ref<Button> NoButton;
    Ref<Text> PriceText;
    Ref<Text> DescText;

    /// `index` counts from 0. The callback runs only when the level is bought here.
    void Init(int index, OnWindowClosed callback);
    /// Hides the No button for a moment.
    void SetNoButton();

    void OnStart() override;

private:
    void ShowShortfall(int price);
    void _ShowNoButton();
    void OnOk();

    int mIndex = 0;
    /// -1 while no branch level is open.
    int mBranchIndex = -1;
};

} // namespace stillpoint
