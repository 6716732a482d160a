#pragma once

#include "engine/math/Dice.h"
#include "engine/scene/Component.h"

namespace stillpoint {

class Camera;

/// Jitters the picture of the camera on its object. Enabling it starts a shake; it disables itself when done.
class ShakeCamera : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    float shakeLevel = 3;
    /// Seconds of scaled time.
    float setShakeTime = 0.5f;
    /// Jumps in a second of scaled time.
    float shakeFps = 45;

private:
    bool isshakeCamera = false;
    float fps = 0;
    float shakeTime = 0;
    float frameTime = 0;
    /// The size of a jump, as a share of the screen.
    float shakeDelta = 0.005f;
    Ref<Camera> selfCamera;
    Dice mDice{0};
};

} // namespace stillpoint
