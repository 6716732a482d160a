/*
 * Prepares flat outlines for drawing: it tidies and turns them, moves their edges in, and cuts
 * them into triangles. Inset and Triangulate count on the direction that Anticlockwise gives, so
 * an outline of unknown direction has to pass through that first.
 */
#include "engine/render/Polygon.h"

#include <numeric>

namespace stillpoint {
namespace {

/// Positive when a, b, c turn left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Corners are compared by place, so another corner at the same point as a, b or c does not block
// the ear.
bool IsEar(const Polygon& polygon, const std::vector<std::uint32_t>& left, Vec2 a, Vec2 b, Vec2 c) {
    if (Turn(a, b, c) <= 0) return false;
    return std::ranges::none_of(left, [&](std::uint32_t index) {
        const Vec2 p = polygon[index];
        return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    });
}

} // namespace

Polygon Anticlockwise(Polygon polygon) {
    polygon.erase(std::unique(polygon.begin(), polygon.end()), polygon.end());
    if (polygon.size() > 1 && polygon.front() == polygon.back()) polygon.pop_back();
    float area = 0;
    // A fan from the first corner sums twice the signed area, also for a concave shape. The
    // clockwise square (0,0), (0,1), (1,1), (1,0) gives -1 - 1 = -2 and is reversed.
    for (std::size_t i = 2; i < polygon.size(); ++i) area += Turn(polygon[0], polygon[i - 1], polygon[i]);
    if (area < 0) std::ranges::reverse(polygon);
    return polygon;
}

Polygon Inset(const Polygon& polygon, float distance) {
    // Keeps the corner of a sharp spike from shooting across the shape.
    constexpr float kSharpestMitre = 0.3f;
    const std::size_t count = polygon.size();
    Polygon inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 in = Normalized(polygon[i] - polygon[(i + count - 1) % count]);
        const Vec2 out = Normalized(polygon[(i + 1) % count] - polygon[i]);
        const Vec2 inward{-in.y - out.y, in.x + out.x};
        // Dividing by 1 + dot moves both edges by the full distance: directions (1,0) and (0,1)
        // with distance 2 shift the corner by (-2,2).
        inset.push_back(polygon[i] + inward * (distance / std::max(1 + glm::dot(in, out), kSharpestMitre)));
    }
    return inset;
}

std::vector<std::array<std::uint32_t, 3>> Triangulate(const Polygon& polygon) {
    std::vector<std::uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<std::uint32_t, 3>> triangles;
    // A whole round without an ear leaves only slivers, or an outline that crosses itself.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        const std::size_t count = left.size();
        at %= count;
        const std::array corners{left[(at + count - 1) % count], left[at], left[(at + 1) % count]};
        if (IsEar(polygon, left, polygon[corners[0]], polygon[corners[1]], polygon[corners[2]])) {
            triangles.push_back(corners);
            // The next corner slides into this position, so `at` stays; past the end it wraps to
            // 0.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

} // namespace stillpoint
