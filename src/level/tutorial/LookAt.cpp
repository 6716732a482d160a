/*
 * Finds the end rotation by turning the object to the point and straight back, then blends toward
 * it from the start by scaled time.
 */
#include "level/tutorial/LookAt.h"

#include "engine/scene/Time.h"

namespace stillpoint {

LookAt::LookAt(Object& transform, Vec3 positon, float speed)
    : mTransform(transform), mRotation(transform.Rotation()), mSpeed(speed) {
    transform.LookAt(positon);
    mEndRotation = transform.Rotation();
    transform.SetRotation(mRotation);
}

bool LookAt::Move() {
    mLerp += Time::Get().Delta() * mSpeed;
    mTransform->SetRotation(Blend(mRotation, mEndRotation, mLerp));
    return mLerp > 1;
}

} // namespace stillpoint
