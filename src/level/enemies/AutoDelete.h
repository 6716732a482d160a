#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace stillpoint {

/// Removes a short-lived object, such as an effect.
class AutoDelete : public Component {
public:
    void OnFrame() override {
        if (Timer <= 0) return Owner().Destroy();
        Timer -= Time::Get().Delta();
    }

    /// Seconds of scaled time left.
    float Timer = 1;
};

} // namespace stillpoint
