#pragma once

#include "engine/physics/Collider.h"

namespace stillpoint {

/// Where the last move met something.
struct CollisionFlags {
    bool Sides = false;
    bool Above = false;
    bool Below = false;

    bool OnlyBelow() const { return Below && !Sides && !Above; }
};

/// An always upright capsule that walks: it slides along walls, climbs steps and ramps, and pushes itself out of
/// whatever it was placed in. Solid colliders on layers that touch its own block it, apart from its own descendants.
class CharacterController : public CapsuleCollider {
public:
    using CapsuleCollider::CapsuleCollider;

    /// Does nothing while the controller is not running.
    void Move(Vec3 motion);
    CollisionFlags LastCollisions() const { return mCollisions; }

    /// The highest edge that it steps onto; below half of Height.
    float StepHeight = 0.3f;
    /// Degrees of the steepest ground that it walks up.
    float SlopeLimit = 46;

private:
    CollisionFlags mCollisions;
};

} // namespace stillpoint
