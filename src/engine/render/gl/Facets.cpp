/*
 * Merges a mesh's triangles into flat facets and sorts these into patches with bounds. The
 * constructor walks the triangles in index order, lets each one extend the latest facet or begin
 * another, and then sets the flags that need whole facets. Divide finally halves the list in place
 * until the pieces are small enough, and makes each patch from a span of mFacets, so the order of
 * that list matters afterwards.
 */
#include "engine/render/gl/Facets.h"

#include "engine/render/gl/Enclosed.h"

namespace stillpoint {
namespace {

constexpr std::size_t kMostFacetsInPatch = 160;
// A cosine, so normals may differ by about 1.8 degrees.
constexpr float kSameDirection = 0.9995f;

// Accepts only a fan from the first vertex, such as 0 1 2, 0 2 3 for four corners, because only
// then is the vertex order known to be the outline. Corners on a straight line pass. The count is
// at least 3, since a triangle with area has three different indices.
bool IsConvex(const Mesh& mesh, const Facet& facet) {
    if (facet.IndexCount != 3 * (facet.VertexCount - 2)) return false;
    const std::uint32_t* indices = &mesh.Indices[facet.FirstIndex];
    const std::uint32_t first = facet.FirstVertex;
    for (std::uint32_t i = 1; i + 1 < facet.VertexCount; ++i, indices += 3) {
        if (indices[0] != first || indices[1] != first + i || indices[2] != first + i + 1) return false;
    }
    const auto corner = [&](std::uint32_t i) { return mesh.Vertices[first + i % facet.VertexCount].Position; };
    for (std::uint32_t i = 0; i < facet.VertexCount; ++i) {
        if (Dot(Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i + 1)), Vec3(facet.Plane)) < 0) return false;
    }
    return true;
}

} // namespace

Facets::Facets(const Mesh& mesh) {
    // Only the pages that are written to take memory.
    mFacets.reserve(mesh.TriangleCount());
    for (std::uint32_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        const std::uint32_t* corners = &mesh.Indices[i];
        const Vec3 origin = mesh.Vertices[corners[0]].Position;
        const Vec3 toSecond = mesh.Vertices[corners[1]].Position - origin;
        const Vec3 toThird = mesh.Vertices[corners[2]].Position - origin;
        const Vec3 area = Cross(toSecond, toThird);
        // Avoids dividing by zero below. The gap it leaves in the indices also ends the current
        // facet.
        if (Length(area) == 0) continue;
        const Vec3 normal = area / Length(area);
        const auto [first, last] = std::minmax({corners[0], corners[1], corners[2]});

        // The normal is compared with that of the facet's first triangle, not the latest, so a
        // gentle curve cannot drift into one facet.
        const auto continues = [&](const Facet& facet) {
            return facet.FirstIndex + facet.IndexCount == i && first < facet.FirstVertex + facet.VertexCount &&
                   Dot(Vec3(facet.Plane), normal) > kSameDirection;
        };
        if (mFacets.empty() || !continues(mFacets.back())) {
            mFacets.push_back({Vec4(normal, -Dot(normal, origin)), first, 0, i, 0});
        }
        Facet& facet = mFacets.back();
        // The end has to be worked out before FirstVertex moves, as VertexCount counts from the
        // old one.
        const std::uint32_t end = std::max(facet.FirstVertex + facet.VertexCount, last + 1);
        facet.FirstVertex = std::min(facet.FirstVertex, first);
        facet.VertexCount = end - facet.FirstVertex;
        facet.IndexCount += 3;
        facet.Area += Length(area) / 2;
        facet.Width = std::max({facet.Width, Length(toSecond), Length(toThird), Distance(toSecond, toThird)});
    }
    const std::vector<bool> enclosed = EnclosedTriangles(mesh);
    for (Facet& facet : mFacets) {
        const std::uint32_t first = facet.FirstIndex / 3;
        // A facet's triangles lie in a row without gaps, so its index range divided by 3 is its
        // range here. One triangle in the open keeps the whole facet.
        facet.IsEnclosed = std::all_of(enclosed.begin() + first, enclosed.begin() + first + facet.IndexCount / 3,
                                       [](bool is) { return is; });
        facet.IsConvex = IsConvex(mesh, facet);
        facet.HasRim = mesh.Vertices[facet.FirstVertex].HasRim();
    }
    if (!mFacets.empty()) Divide(mesh, mFacets);
}

void Facets::Divide(const Mesh& mesh, std::span<Facet> facets) {
    Extent bounds;
    if (facets.size() <= kMostFacetsInPatch) {
        // The mesh's own order decides between faces that lie on each other, and reads memory in a row.
        std::ranges::sort(facets, {}, &Facet::FirstIndex);
        for (const Facet& facet : facets) {
            for (std::uint32_t i = 0; i < facet.VertexCount; ++i) {
                bounds.Include(mesh.Vertices[facet.FirstVertex + i].Position);
            }
        }
        mPatches.push_back({bounds, facets});
        return;
    }

    // One corner per facet is enough to choose the longest axis; exact bounds are made only for
    // finished patches.
    for (const Facet& facet : facets) bounds.Include(mesh.Vertices[facet.FirstVertex].Position);
    const Vec3 size = bounds.Size();
    const int axis = size.x >= std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
    const std::size_t half = facets.size() / 2;
    // Splitting by count rather than by place keeps both halves filled, even when all the corners
    // coincide, so the recursion ends: 400 facets become 200 and 200, then four patches of 100.
    std::ranges::nth_element(facets, facets.begin() + static_cast<std::ptrdiff_t>(half), {},
                             [&](const Facet& facet) { return mesh.Vertices[facet.FirstVertex].Position[axis]; });
    Divide(mesh, facets.first(half));
    Divide(mesh, facets.subspan(half));
}

} // namespace stillpoint
