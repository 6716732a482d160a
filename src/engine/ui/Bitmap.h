#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"

namespace stillpoint {

/// Pixels ready for drawing, rows from the top down: four bytes each (RGBA, premultiplied by alpha), or one where the
/// bitmap is only ever white, such as a font's glyphs: how much of the pixel is covered.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
    /// Rises whenever the pixels change, so that a renderer knows when its copy is stale.
    std::uint32_t Version = 0;
    /// Outside this part, in fractions of the size from the lower-left corner, every pixel is clear.
    Rect Shown{0, 0, 1, 1};
    int BytesPerPixel = 4;
};

} // namespace stillpoint
