/*
 * Turns one held finger, or the mouse, into a drag that GetMove and GetRate report. OnFrame gets
 * the current point from one of the two readers, shifts the stored points and updates mIsPressing
 * last, because the readers and the shift need its value from the frame before.
 */
#include "level/hud/CameraControl.h"

#include <utility>

#include "core/TouchManager.h"
#include "engine/Host.h"
#include "level/tutorial/GameHelp.h"

namespace stillpoint {

void CameraControl::_Init() {
    if (std::exchange(_IsInit, true)) return;
    instance = this;
}

void CameraControl::OnFrame() {
    Pressing pressing;
    if (IsPlayRunning() || GameHelp::IsLookCardShown()) {
        pressing = UsesMouse(mIsPressing, mTouchFingerId) ? GetPressingInfoInEditor() : GetPressingInfoInPhone();
    }
    if (pressing) {
        // A new press sets both points alike, so the view does not jump; moving from x = 100 to
        // 110 on the next frame then gives a move of 10.
        mTouchLastPoint = mIsPressing ? mTouchMovePoint : *pressing;
        mTouchMovePoint = *pressing;
    }
    mIsPressing = pressing.has_value();
}

Pressing CameraControl::GetPressingInfoInPhone() {
    TouchManager& touches = TouchManager::instance;
    if (mIsPressing) {
        if (const Pressing finger = FollowFinger(mTouchFingerId)) return finger;
    } else {
        const Vec2 screen = Host::Get().ScreenSize();
        mTouchFingerId = touches.IsTouch({0, 0, screen.x, screen.y}, true);
        const Vec3 position = touches.GetTouchPosition(mTouchFingerId);
        if (mTouchFingerId != kNoFinger && !IsSkipTouch(position)) {
            touches.LockFingerId(mTouchFingerId);
            return position;
        }
    }
    // Reached when the followed finger is gone, or when no new touch may start a drag.
    ReleaseFinger(mTouchFingerId);
    return std::nullopt;
}

Pressing CameraControl::GetPressingInfoInEditor() {
    mTouchFingerId = kNoFinger;
    const Pressing mouse = HeldMouse();
    // The locked rectangles matter at the start alone; a running drag may cross them.
    return mIsPressing || (mouse && !IsSkipTouch(*mouse)) ? mouse : std::nullopt;
}

bool CameraControl::IsSkipTouch(Vec3 point) const {
    return std::ranges::any_of(mLockRect, [point](const Rect& rect) { return rect.Contains(point); });
}

Vec3 CameraControl::GetMove() const {
    return mIsPressing ? mTouchMovePoint - mTouchLastPoint : Vec3(0);
}

float CameraControl::GetRate() const {
    return Distance(mTouchMovePoint, mTouchLastPoint) / Host::Get().ScreenSize().x * 10;
}

} // namespace stillpoint
