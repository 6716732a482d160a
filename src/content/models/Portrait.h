#pragma once

#include "engine/render/Mesh.h"
#include "engine/ui/Bitmap.h"

namespace stillpoint::models {

/// Draws a mesh without the renderer: seen along +z with no perspective, as large as fits, lit from the upper left and
/// inked round its edge, on nothing.
Bitmap DrawPortrait(const Mesh& mesh, int width, int height);

} // namespace stillpoint::models
