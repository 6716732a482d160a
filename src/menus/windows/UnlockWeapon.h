#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/windows/Window.h"

namespace stillpoint {

/// Shows a weapon that has just become the player's.
class UnlockWeapon : public Window {
public:
    Ref<Text> UnlockTitleText;
    Ref<Text> UnlockNameText;
    Ref<Text> UnlockDescText;
    Ref<Button> UnlockButton;
    Ref<Image> UnlockIcon;

    void Init(const std::string& weaponName, OnWindowClosed callback);

    void OnStart() override;
};

} // namespace stillpoint
