#pragma once

#include "engine/render/gl/SoftShapes.h"

namespace stillpoint {

struct View;

/// The shapes of the sky lie about 1 from the origin, to be drawn round the eye and behind everything.
struct Sky {
    explicit Sky(const View& view);

    Mat4 ToWorld;
    /// Opaque.
    SoftShapes Dome;
    /// The stars, the sun and the clouds, to be blended over the dome.
    SoftShapes Bodies;
};

} // namespace stillpoint
