#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace stillpoint {
class LineRenderer;
class ParticleSystem;
} // namespace stillpoint

namespace stillpoint::models {

struct BossFigure {
    Object* HeadModel = nullptr;
    /// At the lens. Its parent is at the middle of the head.
    ParticleSystem* LensEffect = nullptr;
    /// On an object of its own at the lens.
    LineRenderer* Ray = nullptr;
    /// The target marker, which lies on the ground at its origin, and its effect, which plays whenever it is shown.
    Object* Marker = nullptr;
    ParticleSystem* MarkerEffect = nullptr;
    /// Round pedestal and dancer, in the root's space: for her one collider.
    Extent Bounds;
    /// Where the hit-point display belongs, in the root's space.
    Vec3 DisplayPosition{0};
};

/// Adds the music-box dancer, standing on the origin, and on `root` the Animator: "forward" turns her to face the
/// player, who is at first taken to be toward -z, and "backward" turns her away.
BossFigure AddBoss(Object& root);

} // namespace stillpoint::models
