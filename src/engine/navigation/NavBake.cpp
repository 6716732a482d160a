/*
 * Turns the collected solids into a Detour mesh through Recast's stages: columns of voxels,
 * walkable cells, regions, contours, polygons and finally a single tile. Each stage reads the
 * result of the one before, so their order is fixed. Lengths become whole cells through Cells, and
 * each Recast or Detour step whose result is checked goes through Require.
 */
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/Log.h"
#include "engine/navigation/NavMeshData.h"

namespace stillpoint {
namespace {

constexpr float kCell = NavMesh::kWalkerRadius / 2;
constexpr float kCellHeight = 0.05f;
constexpr int kCornersPerPolygon = 6;
constexpr int kPathSearchNodes = 4096;

// Pairs a Recast allocation with its own free function, so that it is released on each way out of
// the scope, early returns included.
template <class T>
std::unique_ptr<T, void (*)(T*)> Owned(T* part, void (*free)(T*)) {
    return {part, free};
}

void Require(bool done) {
    if (!done) Fail("The navigation mesh could not be baked");
}

// Rounds instead of truncating, so a quotient that float error leaves just under 28 still counts
// as 28.
int Cells(float length, float cell) {
    return static_cast<int>(std::lround(length / cell));
}

/// Fills whole columns rather than drawing faces, so that no ground is found inside a solid.
void AddSolid(rcContext& context, const Solid& solid, rcHeightfield& field) {
    const Vec3 origin(field.bmin[0], field.bmin[1], field.bmin[2]);
    const glm::ivec3 first((solid.Min - origin) / kCell);
    const glm::ivec3 last((solid.Max - origin) / kCell);
    // The grid size is rounded, so a solid's far edge can fall one cell outside: 10.2 cells make a
    // width of 10, yet `last` is 10 and the final index is 9.
    for (int z = first.z; z <= std::min(last.z, field.height - 1); ++z) {
        for (int x = first.x; x <= std::min(last.x, field.width - 1); ++x) {
            const Vec3 middle = origin + (Vec3(x, 0, z) + 0.5f) * kCell;
            const auto column = solid.ColumnAt(middle.x, middle.z, kCell / 2);
            if (!column) continue;
            // A span needs at least one cell of thickness. A flat floor at the origin has top and
            // bottom 0, which become 1 and 0 here.
            const int top = std::clamp(Cells(column->Top - origin.y, kCellHeight), 1, RC_SPAN_MAX_HEIGHT);
            const int bottom = std::min(Cells(column->Bottom - origin.y, kCellHeight), top - 1);
            // Ground that is not walkable is added too, because it still blocks the space it
            // fills. The last argument lets the walkable mark win where merged spans have tops at
            // most one cell apart.
            Require(
                rcAddSpan(&context, field, x, z, bottom, top, column->IsWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA, 1));
        }
    }
}

/// Voxels of the ground on which the walker has room to stand.
void FindWalkableCells(rcContext& context, const std::vector<Solid>& solids, rcCompactHeightfield& cells) {
    const int headroom = Cells(NavMesh::kWalkerHeight, kCellHeight);
    const int climb = Cells(NavMesh::kWalkerClimb, kCellHeight);

    // Needs at least one solid, which Bake checks first. The bounds enclose all of them, so no
    // cell index in AddSolid starts below zero.
    Vec3 min = solids.front().Min, max = solids.front().Max;
    for (const Solid& solid : solids) {
        min = glm::min(min, solid.Min);
        max = glm::max(max, solid.Max);
    }
    int width = 0, depth = 0;
    rcCalcGridSize(&min.x, &max.x, kCell, &width, &depth);
    const auto field = Owned(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, width, depth, &min.x, &max.x, kCell, kCellHeight));
    for (const Solid& solid : solids) AddSolid(context, solid, *field);

    // The first filter can make a low obstacle walkable when its top is within 6 cells of walkable
    // ground below. The headroom filter has to follow, so that it also judges those.
    rcFilterLowHangingWalkableObstacles(&context, climb, *field);
    rcFilterWalkableLowHeightSpans(&context, headroom, *field);
    Require(rcBuildCompactHeightfield(&context, headroom, climb, *field, cells));
}

} // namespace

void NavMesh::Data::Bake() {
    // Tops of crates and tables below this many cells would only lure a path's end away from the floor.
    constexpr int kSmallestIsland = 40;
    // Region sizes count cells: with cells 0.175 wide, 40 of them cover about 1.2 square units and
    // 400 about 12.
    constexpr int kMergedRegion = 400;
    constexpr float kEdgeError = 1.0f;
    constexpr float kHeightSampleDistance = 0.6f;
    if (Solids.empty()) return;

    rcContext context(false);
    const auto cells = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    FindWalkableCells(context, Solids, *cells);
    // Takes 2 cells off around walls and edges. The walker can then be treated as a point on what
    // remains.
    Require(rcErodeWalkableArea(&context, Cells(NavMesh::kWalkerRadius, kCell), *cells));
    Require(rcBuildDistanceField(&context, *cells));
    Require(rcBuildRegions(&context, *cells, 0, kSmallestIsland, kMergedRegion));

    const auto contours = Owned(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *cells, kEdgeError, Cells(8, kCell), *contours));
    const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, *polygons));
    // Leaves HasGround false, as the return for no solids does; NearestGround then never touches
    // the uninitialised Query.
    if (polygons->npolys == 0) return;
    const auto heights = Owned(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(rcBuildPolyMeshDetail(&context, *polygons, *cells, kHeightSampleDistance, kCellHeight, *heights));
    // Recast leaves the flags at 0, and Detour's default filter passes only polygons with some
    // flag set, so without this no search would find ground.
    std::fill_n(polygons->flags, polygons->npolys, 1);

    dtNavMeshCreateParams params{
        .verts = polygons->verts,
        .vertCount = polygons->nverts,
        .polys = polygons->polys,
        .polyFlags = polygons->flags,
        .polyAreas = polygons->areas,
        .polyCount = polygons->npolys,
        .nvp = polygons->nvp,
        .detailMeshes = heights->meshes,
        .detailVerts = heights->verts,
        .detailVertsCount = heights->nverts,
        .detailTris = heights->tris,
        .detailTriCount = heights->ntris,
        .walkableHeight = NavMesh::kWalkerHeight,
        .walkableRadius = NavMesh::kWalkerRadius,
        .walkableClimb = NavMesh::kWalkerClimb,
        .cs = kCell,
        .ch = kCellHeight,
        .buildBvTree = true,
    };
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    unsigned char* tile = nullptr;
    int tileSize = 0;
    Require(dtCreateNavMeshData(&params, &tile, &tileSize));
    // The flag hands the tile's memory to Mesh, which frees it; that is why it has no Owned
    // wrapper.
    Require(dtStatusSucceed(Mesh.init(tile, tileSize, DT_TILE_FREE_DATA)));
    // Query keeps a pointer to Mesh, so Data must stay at one address from here on.
    Require(dtStatusSucceed(Query.init(&Mesh, kPathSearchNodes)));
    HasGround = true;
}

} // namespace stillpoint
