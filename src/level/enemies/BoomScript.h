#pragma once

#include "engine/scene/Component.h"

namespace stillpoint {

/// Clears away a barrel that has lain too long in the endless mode.
class BoomScript : public Component {
public:
    void OnFrame() override;
    void _DestroySelf();

private:
    /// Real seconds.
    float mDeleteTime = 20;
    float mDeleteTimer = mDeleteTime;
};

} // namespace stillpoint
