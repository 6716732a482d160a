#pragma once

#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace stillpoint {

class Object;

/// The walkable ground of a place. It never changes, so one can be kept and used again for the same scenery.
class NavMesh {
public:
    /// The walker that the mesh is made for: it keeps this far from walls, needs this headroom and climbs this edge.
    static constexpr float kWalkerRadius = 0.35f;
    static constexpr float kWalkerHeight = 1.4f;
    static constexpr float kWalkerClimb = 0.3f;

    /// From the solid box and hull colliders on and below `scenery` that have no rigid body.
    explicit NavMesh(const Object& scenery);
    NavMesh(NavMesh&&) noexcept;
    ~NavMesh();

    /// The corners of the shortest walk between the ground nearest to two points, both ends included. Where the goal
    /// cannot be reached the walk ends as near to it as it gets. Empty when there is no ground near either point.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

    /// For the navigation folder itself.
    struct Data;
    Data& Baked() const { return *mData; }

private:
    std::unique_ptr<Data> mData;
};

} // namespace stillpoint
