/*
 * Tells the controls which device presses them and where, keeping no state of its own: a control
 * passes in its finger id and whether it is pressed, and stores the outcome itself.
 */
#include "level/hud/Pressing.h"

#include "core/TouchManager.h"
#include "engine/input/Input.h"
#include "level/player/Player.h"

namespace stillpoint {

Pressing FollowFinger(int id) {
    const Vec3 position = TouchManager::instance.GetTouchPosition(id);
    // A position of exactly zero counts as a vanished finger.
    if (TouchManager::instance.IsTouchEnd(id) || position == Vec3(0)) return std::nullopt;
    return position;
}

void ReleaseFinger(int& id) {
    if (id != kNoFinger) TouchManager::instance.UnlockFingerId(id);
    id = kNoFinger;
}

bool UsesMouse(bool isPressing, int fingerId) {
    return isPressing ? fingerId == kNoFinger : Input::Get().IsEditor();
}

Pressing HeldMouse() {
    if (!Input::Get().IsMouseHeld()) return std::nullopt;
    return Vec3(Input::Get().MousePosition(), 0);
}

bool IsPlayRunning() {
    return Player::instance && !Player::instance->GamePause;
}

} // namespace stillpoint
