#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Solid.h"

namespace stillpoint {

/// A place on the mesh.
struct Foothold {
    dtPolyRef Polygon = 0;
    Vec3 Point;

    explicit operator bool() const { return Polygon != 0; }
};

/// The polygons that a walk leads through, and where in the last of them it ends.
struct Route {
    std::vector<dtPolyRef> Polygons;
    Vec3 End;
};

struct NavMesh::Data {
    std::vector<Solid> Solids;
    dtNavMesh Mesh;
    dtNavMeshQuery Query;
    dtQueryFilter Filter;
    bool HasGround = false;

    /// Makes the mesh from Solids.
    void Bake();

    Foothold NearestGround(Vec3 point) const;
    /// Ends as near to `to` as one can get.
    Route FindRoute(const Foothold& from, const Foothold& to) const;
    /// A point of the mesh moved onto the scenery itself, which the mesh follows only roughly.
    Vec3 OnScenery(Vec3 point) const;
};

} // namespace stillpoint
