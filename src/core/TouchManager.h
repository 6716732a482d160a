#pragma once

#include <cstdint>

#include "engine/math/Rect.h"

namespace stillpoint {

/// Lets a touch control claim a finger, so that no other control takes it while it is held.
class TouchManager {
public:
    static TouchManager instance;

    /// The finger id of the first unlocked touch in `rect`, or -1. With `isBegan`, only touches of this frame count.
    int IsTouch(const Rect& rect, bool isBegan) const;
    /// False also when no current touch has that id.
    bool IsTouchEnd(int id) const;
    /// (0, 0, 0) when no current touch has that id.
    Vec3 GetTouchPosition(int id) const;

    void LockFingerId(int id) { mFingerLock |= BitOf(id); }
    void UnlockFingerId(int id) { mFingerLock &= ~BitOf(id); }
    bool IsLockFingerId(int id) const { return (mFingerLock & BitOf(id)) != 0; }
    /// Frees fingers 0 to 4.
    void TouchReset() { mFingerLock &= ~0b11111u; }

private:
    /// The bottom edge is the only one that lies outside.
    static bool InRect(Vec2 point, const Rect& rect) { return rect.Contains(point); }
    static std::uint32_t BitOf(int id) { return 1u << (id & 31); }

    std::uint32_t mFingerLock = 0;
};

inline TouchManager TouchManager::instance;

} // namespace stillpoint
