#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Bitmap.h"

namespace stillpoint {

struct UiVertex {
    /// Pixels from the screen's lower-left corner with z = 0, or a point of the world.
    Vec3 Position;
    /// (0, 0) is the start of the bitmap's first row, so the pixels are uploaded as they are.
    Vec2 Uv;
    /// Premultiplied: the fragment is texel * Tint, blended with (ONE, ONE_MINUS_SRC_ALPHA), all in sRGB.
    Color Tint;
};

/// A run of triangles, three vertices each, of either winding.
struct UiBatch {
    /// Never null. Sample it linearly and clamped, without mipmaps. A renderer may keep its copy for as long as the
    /// bitmap lives (hold a weak_ptr) and its Version stays.
    std::shared_ptr<const Bitmap> Texture;
    /// In pixels from the lower-left corner.
    std::optional<Rect> Scissor;
    int FirstVertex = 0;
    int VertexCount = 0;
};

/// The interface as triangles, from back to front.
struct DrawList {
    std::vector<UiVertex> Vertices;
    std::vector<UiBatch> Batches;
};

/// Every canvas on the screen; to be drawn last, over the whole window.
DrawList BuildScreenDrawList();
/// Every canvas in the world; to be drawn through the camera, tested against depth without writing it.
DrawList BuildWorldDrawList();

} // namespace stillpoint
