#pragma once

#include "engine/scene/Component.h"

namespace stillpoint {

class Text;

/// A developer's overlay with the frame rate, the touches and the look speed. No scene of the game carries it.
class FPSDisplay : public Component {
public:
    Ref<Text> Label;

    void OnStart() override;
    void OnFrame() override;

private:
    /// The smoothed frame time, in real seconds.
    float deltaTime = 0;
};

} // namespace stillpoint
