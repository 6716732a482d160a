#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace stillpoint {

enum class Interpolation { None, Interpolate, Extrapolate };
enum class CollisionDetection { Discrete, ContinuousDynamic, ContinuousSpeculative };

/// Lets physics move an object, by the solid colliders on it and below it. Setting the object's pose moves the body.
class RigidBody : public Component {
public:
    bool IsKinematic() const { return mKinematic; }
    /// A kinematic body goes only where its object is put, and loses its speed.
    void SetKinematic(bool kinematic);

    /// Impulses do nothing to a kinematic body.
    void AddImpulse(Vec3 impulse);
    void AddTorqueImpulse(Vec3 impulse);
    /// Pushes away from `center` as if that lay `upward` lower; the impulse falls from `force` to nothing at `radius`.
    void AddExplosionImpulse(float force, Vec3 center, float radius, float upward);

    /// Freezing stops all movement and spin, and holds the body until it is released.
    void SetFrozen(bool frozen);
    bool IsFrozen() const { return mFrozen; }

    /// Kilograms, above 0. An impulse divided by this is a speed.
    float Mass = 1;
    /// The share of speed and of spin that is lost in a second, from 0 to 1.
    float Drag = 0.05f;
    float SpinDrag = 0.4f;
    bool UseGravity = true;
    Vec3 Velocity{0};
    /// Radians a second, about the world's axes.
    Vec3 Spin{0};
    /// Physics steps once in every frame, so each choice shows the same, exact pose.
    Interpolation Smoothing = Interpolation::None;
    /// A fast body is swept whatever is chosen here, so that nothing tunnels through a floor.
    CollisionDetection Detection = CollisionDetection::Discrete;

private:
    friend class MovingBody;

    bool mKinematic = false;
    bool mFrozen = false;
    Vec3 mTorqueImpulse{0}; // Waits for the next step, which knows the body's inertia.
};

} // namespace stillpoint
