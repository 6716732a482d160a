/*
 * Closes windows in layers: Conclude runs the callback, then Dismiss sounds and Close destroys the
 * object.
 */
#include "menus/windows/Window.h"

#include "menus/ButtonSound.h"

namespace stillpoint {

void Window::Close() {
    OnClosing.Invoke(Owner());
    Owner().Destroy();
}

void Window::Conclude() {
    mOnWindowClosed();
    Dismiss();
}

void Window::Dismiss() {
    PlayButtonSound();
    Close();
}

} // namespace stillpoint
