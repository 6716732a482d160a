#pragma once

#include <string>

#include "engine/ui/Bitmap.h"

namespace stillpoint {

/// Draws an SVG picture `width` pixels wide, or a little narrower, and as high as it comes out. Its pixels are not
/// premultiplied by alpha.
Bitmap RasteriseSvg(const std::string& svg, int width);

} // namespace stillpoint
