/*
 * Gathers the fixed solids of a scenery, bakes them once on construction and then answers path
 * queries from the result. A query snaps both ends to the mesh, finds the polygons between them,
 * reduces these to corners and sets each corner on the real scenery. Moving a NavMesh hands over
 * only the pointer to Data, so the links inside Data stay valid.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavMeshData.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace stillpoint {
namespace {

constexpr int kLongestRoute = 255;

} // namespace

NavMesh::NavMesh(const Object& scenery) : mData(std::make_unique<Data>()) {
    for (const Collider* collider : scenery.AllInChildren<Collider>()) {
        Collider::Form form = collider->LocalForm();
        if (collider->IsTrigger || !collider->IsRunning() || collider->AttachedBody() || form.Radius > 0) continue;
        // Center is added in the collider's own space, so the object's transform applies to it as
        // well.
        for (Vec3& point : form.Points) point = collider->Owner().ToWorld(collider->Center + point);
        mData->Solids.emplace_back(form.Points);
    }
    mData->Bake();
}

NavMesh::NavMesh(NavMesh&&) noexcept = default;

NavMesh::~NavMesh() = default;

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
    const Foothold start = mData->NearestGround(from);
    const Foothold goal = mData->NearestGround(to);
    if (!start || !goal) return {};

    const Route route = mData->FindRoute(start, goal);
    std::vector<Vec3> corners(kLongestRoute);
    int count = 0;
    // Aims at the route's end and not at the goal, which may lie outside the last polygon when it
    // cannot be reached. Detour writes the corners as packed triples of floats straight into the
    // vector.
    mData->Query.findStraightPath(&start.Point.x, &route.End.x, route.Polygons.data(),
                                  static_cast<int>(route.Polygons.size()), &corners.front().x, nullptr, nullptr, &count,
                                  kLongestRoute);
    corners.resize(count);
    for (Vec3& corner : corners) corner = mData->OnScenery(corner);
    return corners;
}

Foothold NavMesh::Data::NearestGround(Vec3 point) const {
    // Look below first: who stands beside a platform, middle at its height, stands on the floor and not on it.
    struct Search {
        float Drop;
        Vec3 Reach;
    };
    // The first search spans heights from 1.7 below the point to 0.3 above it; the second, run
    // only if that finds nothing, from 5.4 below to 2.6 above.
    constexpr Search kSearches[] = {{kWalkerHeight / 2, {0.7f, 1, 0.7f}}, {kWalkerHeight, {3, 4, 3}}};
    Foothold found;
    for (const auto& [drop, reach] : kSearches) {
        const Vec3 center = point - kUp * drop;
        if (HasGround && !found) Query.findNearestPoly(&center.x, &reach.x, &Filter, &found.Polygon, &found.Point.x);
    }
    return found;
}

Route NavMesh::Data::FindRoute(const Foothold& from, const Foothold& to) const {
    // Filled with the start polygon so that a search that returns no polygons still leaves a route
    // of one, and back() below is valid.
    Route route{std::vector<dtPolyRef>(kLongestRoute, from.Polygon)};
    int count = 0;
    Query.findPath(from.Polygon, to.Polygon, &from.Point.x, &to.Point.x, &Filter, route.Polygons.data(), &count,
                   kLongestRoute);
    route.Polygons.resize(std::max(count, 1));
    Query.closestPointOnPoly(route.Polygons.back(), &to.Point.x, &route.End.x, nullptr);
    return route;
}

Vec3 NavMesh::Data::OnScenery(Vec3 point) const {
    constexpr float kFarthest = 1.5f * kWalkerClimb;
    // An empty optional compares less than any value, so the first match replaces it. For a point
    // at height 1, tops at 0.9 and 1.3 qualify and 1.3 wins, while 1.5 is beyond the limit of
    // 0.45. With no match the mesh's own height stays.
    std::optional<float> highest;
    for (const Solid& solid : Solids) {
        const auto column = solid.ColumnAt(point.x, point.z, 0);
        if (column && std::abs(column->Top - point.y) < kFarthest)
            highest = std::max(highest, std::optional(column->Top));
    }
    return {point.x, highest.value_or(point.y), point.z};
}

} // namespace stillpoint
