/*
 * Turns the corner points of a convex shape into bounding planes, then answers where a vertical
 * line runs inside them. The constructor does the costly search once and fills the box and the
 * planes. ColumnAt turns away lines outside the box and cuts the remaining height down plane by
 * plane.
 */
#include "engine/navigation/Solid.h"

namespace stillpoint {
namespace {

constexpr float kTolerance = 1e-3f;
/// The upward part of the normal of a 45-degree slope.
constexpr float kSteepestGround = 0.707f;

} // namespace

Solid::Solid(const std::vector<Vec3>& points) : Min(points.front()), Max(points.front()) {
    const auto addIfFace = [&](Vec3 normal, Vec3 corner) {
        const float offset = Dot(normal, corner);
        if (std::ranges::any_of(points, [&](Vec3 p) { return Dot(normal, p) > offset + kTolerance; })) return;
        // A box face has four corners and so comes up in four triples; one plane is enough.
        if (std::ranges::any_of(mPlanes, [&](const Plane& known) { return Dot(known.Normal, normal) > 0.99999f; }))
            return;
        mPlanes.push_back({normal, offset});
    };
    // A collider has few corners, so trying every three of them is quick enough.
    for (std::size_t a = 0; a < points.size(); ++a) {
        Min = glm::min(Min, points[a]);
        Max = glm::max(Max, points[a]);
        for (std::size_t b = 0; b < a; ++b) {
            for (std::size_t c = 0; c < b; ++c) {
                const Vec3 normal = Normalized(Cross(points[b] - points[a], points[c] - points[a]));
                if (normal == Vec3(0)) continue;
                addIfFace(normal, points[a]);
                // Either side may be the outer one; for a flat set of points both are kept.
                addIfFace(-normal, points[a]);
            }
        }
    }
}

std::optional<Solid::Column> Solid::ColumnAt(float x, float z, float margin) const {
    if (x < Min.x - margin || x > Max.x + margin || z < Min.z - margin || z > Max.z + margin) return std::nullopt;
    // The slack lets a level top at Max.y pass the strict comparison below and mark the column
    // walkable.
    Column column{Min.y, Max.y + kTolerance, false};
    for (const auto& [normal, offset] : mPlanes) {
        const bool gentle = std::abs(normal.y) >= kSteepestGround;
        const float reach = gentle ? 0 : margin * (std::abs(normal.x) + std::abs(normal.z));
        const float room = offset + reach - normal.x * x - normal.z * z;
        if (std::abs(normal.y) < kTolerance) {
            if (room < 0) return std::nullopt;
        } else if (normal.y < 0) {
            // Dividing by a negative number makes this a lower limit: a floor at 2 has offset -2,
            // and -2 / -1 = 2.
            column.Bottom = std::max(column.Bottom, room / normal.y);
        } else if (room / normal.y < column.Top) {
            column.Top = room / normal.y;
            column.IsWalkable = gentle;
        }
    }
    return column.Bottom <= column.Top ? std::optional(column) : std::nullopt;
}

} // namespace stillpoint
