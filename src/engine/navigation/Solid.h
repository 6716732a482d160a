#pragma once

#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace stillpoint {

/// A convex piece of scenery, as the planes that bound it.
class Solid {
public:
    /// The convex hull of `points`.
    explicit Solid(const std::vector<Vec3>& points);

    struct Column {
        float Bottom, Top;
        bool IsWalkable;
    };

    /// Where the vertical line through (x, z) runs inside the solid, with its steep sides moved out by `margin`.
    std::optional<Column> ColumnAt(float x, float z, float margin) const;

    Vec3 Min, Max;

private:
    struct Plane {
        Vec3 Normal; // Points outward.
        float Offset;
    };

    std::vector<Plane> mPlanes;
};

} // namespace stillpoint
