#pragma once

#include "engine/render/gl/SoftShapes.h"

namespace stillpoint {

class Stage;
struct View;

/// The see-through meshes, the lines and the soft particles that are in sight, from back to front.
SoftShapes GatherSeeThrough(const Stage& stage, const View& view);

} // namespace stillpoint
