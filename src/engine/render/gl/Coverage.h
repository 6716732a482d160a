#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace stillpoint {

/// A point in clip space that is scaled to the screen: divided by its depth, x and y are pixels.
struct ScreenPoint {
    ScreenPoint() = default;
    ScreenPoint(const Mat4& toScreen, Vec3 point) {
        const Vec4 placed = toScreen[0] * point.x + toScreen[1] * point.y + toScreen[2] * point.z + toScreen[3];
        Scaled = {placed.x, placed.y};
        Depth = placed.w;
    }

    Vec2 Pixel() const { return Scaled * (1 / Depth); }

    Vec2 Scaled;
    float Depth = 0;
};

/// The pixels round a flat shape, and its range of depths.
struct Footprint {
    float Pixels() const { return (Max.x - Min.x) * (Max.y - Min.y); }

    Vec2 Min{1e30f};
    Vec2 Max{-1e30f};
    float Near = 1e30f;
    float Far = 0;
};

/// One bit for each pixel of the screen, which tells whether something solid has been put there.
class Coverage {
public:
    /// Starts afresh. What is nearer than `near` is not drawn, and so covers nothing.
    void Clear(glm::ivec2 size, float near);

    /// Of a convex shape. It is empty for one that lies behind the eye.
    Footprint FootprintOf(std::span<const ScreenPoint> corners) const;
    bool IsOnScreen(const Footprint& footprint) const;
    /// True when all of it that is on the screen is covered, and a pixel's width round it too.
    bool Hides(const Footprint& footprint) const;
    /// A convex shape whose corners run clockwise.
    void Cover(std::span<const ScreenPoint> corners);

private:
    template <class Visit>
    void ForEachCorner(std::span<const ScreenPoint> corners, Visit visit) const;
    void TraceEdge(Vec2 from, Vec2 to);

    glm::ivec2 mSize{0};
    float mNear = 0;
    /// Words of 64 pixels side by side, column after column, so that a small shape's words lie together.
    std::vector<std::uint64_t> mWords;
    /// For each row, where the shape that is being covered begins and ends.
    std::vector<int> mLeft;
    std::vector<int> mRight;
};

} // namespace stillpoint
