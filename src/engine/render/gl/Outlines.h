#pragma once

#include "engine/render/gl/SoftShapes.h"

namespace stillpoint {

class Stage;
struct View;

/// The outlines in sight. Drawn only where the outlined meshes have not marked the stencil, they leave one line round
/// each group of meshes.
struct Outlines {
    Outlines(const Stage& stage, const View& view);

    /// Along every edge at which their surface turns away from the eye.
    SoftShapes Strokes;
};

} // namespace stillpoint
