#pragma once

#include "engine/render/gl/SoftShapes.h"

namespace stillpoint {

class Coverage;
struct View;

/// The shapes of the sky lie about 1 from the origin, to be drawn round the eye and behind everything. Those that lie
/// wholly behind what `solids` covers are left out: no sample of them would pass the depth test.
struct Sky {
    Sky(const View& view, const Coverage& solids);

    Mat4 ToWorld;
    /// Opaque.
    SoftShapes Dome;
    /// The stars, the sun and the clouds, to be blended over the dome.
    SoftShapes Bodies;
};

} // namespace stillpoint
