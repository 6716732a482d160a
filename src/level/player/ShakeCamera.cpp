/*
 * Shakes the picture by shifting the camera's viewport at intervals; when the time is up, OnFrame
 * disables the component, and OnDisable puts the full viewport back.
 */
#include "level/player/ShakeCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace stillpoint {

void ShakeCamera::OnEnable() {
    isshakeCamera = true;
    selfCamera = Owner().Get<Camera>();
    fps = shakeFps;
    shakeTime = setShakeTime;
    frameTime = 0.03f; // More than one jump's time, so that the first comes at once.
}

void ShakeCamera::OnDisable() {
    selfCamera->Viewport = {0, 0, 1, 1};
    isshakeCamera = false;
}

void ShakeCamera::OnFrame() {
    if (!isshakeCamera) return;

    const float delta = Time::Get().Delta();
    shakeTime -= delta;
    if (shakeTime <= 0) return SetEnabled(false);

    frameTime += delta;
    if (frameTime <= 1 / fps) return;
    frameTime = 0;
    // With the default values, a roll of 0 gives -0.005 and a roll of 1 gives 0.01.
    const auto jump = [this] { return shakeDelta * (shakeLevel * mDice.Value() - 1); };
    selfCamera->Viewport = {jump(), jump(), 1, 1};
}

} // namespace stillpoint
