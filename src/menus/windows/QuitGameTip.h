#pragma once

#include "menus/windows/Window.h"

namespace stillpoint {

/// Asks before a level is left for the menu.
class QuitGameTip : public Window {
public:
    Ref<Button> PlayButton;
    Ref<Button> QuitButton;

    void OnStart() override;

private:
    void OnQuit();
};

} // namespace stillpoint
