#include "engine/physics/RigidBody.h"

#include "engine/scene/Object.h"

namespace stillpoint {

void RigidBody::SetKinematic(bool kinematic) {
    mKinematic = kinematic;
    if (kinematic) Velocity = Spin = mTorqueImpulse = {};
}

void RigidBody::SetFrozen(bool frozen) {
    mFrozen = frozen;
    if (frozen) Velocity = Spin = mTorqueImpulse = {};
}

void RigidBody::AddImpulse(Vec3 impulse) {
    if (!mKinematic && !mFrozen) Velocity += impulse / Mass;
}

void RigidBody::AddTorqueImpulse(Vec3 impulse) {
    if (!mKinematic && !mFrozen) mTorqueImpulse += impulse;
}

void RigidBody::AddExplosionImpulse(float force, Vec3 center, float radius, float upward) {
    // A blast catches the near side first, which sets the body tumbling as if pushed this far off its middle.
    constexpr float kLever = 0.02f;
    const Vec3 offset = Owner().Position() - center;
    const Vec3 away = Normalized(offset + kUp * upward);
    const Vec3 impulse = (away == Vec3(0) ? kUp : away) * (force * Clamp01(1 - Length(offset) / radius));
    AddImpulse(impulse);
    AddTorqueImpulse(Cross(kUp * kLever, impulse));
}

} // namespace stillpoint
