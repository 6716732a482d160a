#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "level/hud/Pressing.h"

namespace stillpoint {

/// Follows the finger that turns the view.
class CameraControl : public Component {
public:
    static inline Ref<CameraControl> instance;

    void OnStart() override { _Init(); }
    void OnFrame() override;

    /// A touch that begins in this screen rectangle never starts a drag.
    void AddLockRect(Rect rect) { mLockRect.push_back(rect); }
    /// This frame's drag in pixels; zero without one.
    Vec3 GetMove() const;
    /// The length of the last drag step, in tenths of the screen's width.
    float GetRate() const;
    bool IsPressing() const { return mIsPressing; }
    int GetTouchFingerId() const { return mTouchFingerId; }

private:
    void _Init();
    Pressing GetPressingInfoInPhone();
    Pressing GetPressingInfoInEditor();
    bool IsSkipTouch(Vec3 point) const;

    bool mIsPressing = false;
    Vec3 mTouchLastPoint{0};
    Vec3 mTouchMovePoint{0};
    int mTouchFingerId = kNoFinger;
    std::vector<Rect> mLockRect;
    bool _IsInit = false;
};

} // namespace stillpoint
