#pragma once

#include "engine/scene/Object.h"

namespace stillpoint {

/// Turns an object toward a point, a little in each frame.
class LookAt {
public:
    /// `speed` is the share of the turn that is made in a second of scaled time.
    LookAt(Object& transform, Vec3 positon, float speed);

    /// True once the turn is over.
    bool Move();

private:
    Ref<Object> mTransform;
    Quat mRotation;
    Quat mEndRotation;
    float mSpeed;
    float mLerp = 0;
};

} // namespace stillpoint
