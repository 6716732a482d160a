#pragma once

#include "content/screens/menus/Pieces.h"
#include "menus/windows/Window.h"

namespace stillpoint::screens {

/// Leaves a picture of a closing window, which takes no touches and soon fades.
void FadeOutWindow(Object& root);

/// Makes a template's root the canvas of a window of type T.
template <class T>
T& MakeWindow(Object& root) {
    root.Add<Widget>(Stretched());
    root.Add<Canvas>(order::kWindows);
    T& window = root.Add<T>();
    window.OnClosing.Add(FadeOutWindow);
    return window;
}

/// A lit hollow for a prize. Returns the empty image in it, which floats.
Image& AddShowcase(Object& frame, const Placement& place);

} // namespace stillpoint::screens
