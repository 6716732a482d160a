/*
 * Wires the two buttons: one dismisses the window, the other clicks and leaves the level at once.
 */
#include "menus/windows/QuitGameTip.h"

#include "menus/ButtonSound.h"
#include "menus/panels/Panels.h"

namespace stillpoint {

void QuitGameTip::OnStart() {
    PlayButton->OnClick.Add<Window>(this, &Window::Dismiss);
    QuitButton->OnClick.Add(this, &QuitGameTip::OnQuit);
}

void QuitGameTip::OnQuit() {
    PlayButtonSound();
    panels::LeaveLevel();
}

} // namespace stillpoint
