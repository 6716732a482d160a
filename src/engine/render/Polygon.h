#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace stillpoint {

/// The corners of a flat shape, in order, without the first repeated at the end.
using Polygon = std::vector<Vec2>;

/// The same shape running anticlockwise, without repeated corners.
Polygon Anticlockwise(Polygon polygon);

/// An anticlockwise polygon with every edge moved inward.
Polygon Inset(const Polygon& polygon, float distance);

/// Cuts an anticlockwise polygon into anticlockwise triangles of its corners.
std::vector<std::array<std::uint32_t, 3>> Triangulate(const Polygon& polygon);

} // namespace stillpoint
