#pragma once

#include "core/Callbacks.h"
#include "engine/ui/Button.h"

namespace stillpoint {

/// Base of the windows, each of which destroys its own object when it closes.
class Window : public Component {
public:
    /// Lets the template leave a fading picture of the window behind.
    Listeners<Object&> OnClosing;

    void Close();
    /// What most closing buttons do: tells the opener, sounds and closes.
    void Conclude();
    /// Sounds and closes without a word to the opener.
    void Dismiss();

protected:
    OnWindowClosed mOnWindowClosed;
};

} // namespace stillpoint
