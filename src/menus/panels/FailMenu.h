#pragma once

#include "engine/scene/Component.h"

namespace stillpoint {

/// Shows the defeat for a moment and then leaves the level.
class FailMenu : public Component {
public:
    void OnFrame() override;

private:
    float mTimer = 0;
    bool mToMenu = false;
};

} // namespace stillpoint
