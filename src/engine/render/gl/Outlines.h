#pragma once

#include "engine/render/gl/SoftShapes.h"

namespace stillpoint {

class Stage;
struct View;

/// The outlines in sight. Drawing the strokes only where the mask is not leaves one line round each group of meshes.
struct Outlines {
    Outlines(const Stage& stage, const View& view);

    /// The outlined meshes themselves, without colour.
    SoftShapes Mask;
    /// Along every edge at which their surface turns away from the eye.
    SoftShapes Strokes;
};

} // namespace stillpoint
