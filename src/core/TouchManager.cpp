/*
 * Answers questions about the current touches by searching Input's list anew in each call. A
 * control finds a finger with IsTouch, locks its id, and then follows it by that id; IsTouchEnd
 * and GetTouchPosition ignore locks, so the owner can still see its finger.
 */
#include "core/TouchManager.h"

#include "engine/input/Input.h"

namespace stillpoint {
namespace {

// The pointer leads into Input's own list, so use it at once and do not keep it.
const Touch* TouchOf(int fingerId) {
    const std::vector<Touch>& touches = Input::Get().Touches();
    const auto touch = std::ranges::find(touches, fingerId, &Touch::FingerId);
    return touch == touches.end() ? nullptr : &*touch;
}

} // namespace

int TouchManager::IsTouch(const Rect& rect, bool isBegan) const {
    for (const Touch& touch : Input::Get().Touches()) {
        if (IsLockFingerId(touch.FingerId) || (isBegan && touch.Phase != TouchPhase::Began)) continue;
        if (InRect(touch.Position, rect)) return touch.FingerId;
    }
    return -1;
}

bool TouchManager::IsTouchEnd(int id) const {
    const Touch* touch = TouchOf(id);
    return touch && touch->IsOver();
}

Vec3 TouchManager::GetTouchPosition(int id) const {
    const Touch* touch = TouchOf(id);
    return touch ? Vec3(touch->Position, 0) : Vec3(0);
}

} // namespace stillpoint
