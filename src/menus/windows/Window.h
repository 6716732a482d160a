#pragma once

#include "engine/ui/Button.h"

namespace stillpoint {

/// Base of the windows, each of which destroys its own object when it closes.
class Window : public Component {
public:
    /// Lets the template leave a fading picture of the window behind.
    Listeners<Object&> OnClosing;

    void Close();
};

/// Instantiates "Prefabs/Menu/" + name without listing it in GameGlobal::ObjectList.
Object& CreateMenuPrefab(const std::string& name);

} // namespace stillpoint
