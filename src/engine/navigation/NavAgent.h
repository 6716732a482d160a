#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace stillpoint {

/// While running, walks its object over the scene's navigation mesh on scaled time, round obstacles and other agents.
/// An agent that is stopped or has no destination leaves its object alone, so that something else can move it.
class NavAgent : public Component {
public:
    void SetDestination(Vec3 destination) { mDestination = destination; }

    /// Units a second.
    float Speed = 3.5f;
    /// Units a second, each second.
    float Acceleration = 12;
    /// Degrees a second at which the object turns to face its way; 0 leaves its rotation alone.
    float TurnSpeed = 360;
    float Radius = 0.35f;
    /// It halts this far from the destination.
    float StoppingDistance = 0;
    /// How far the object's origin lies above the ground.
    float BaseOffset = 0;
    bool IsStopped = false;
    Vec3 Velocity{0};

private:
    friend class NavSurface;

    std::optional<Vec3> mDestination;
};

} // namespace stillpoint
