#pragma once

#include <span>

#include "engine/render/Mesh.h"

namespace stillpoint {

/// A run of a mesh's triangles that lie in one plane, and so face the eye or turn away from it together.
struct Facet {
    /// `viewer` is a point with w = 1 or a direction with w = 0.
    bool Faces(const Vec4& viewer) const { return glm::dot(Plane, viewer) > 0; }

    Vec4 Plane;
    std::uint32_t FirstVertex = 0;
    std::uint32_t VertexCount = 0;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
    /// The longest edge of its triangles.
    float Width = 0;
    float Area = 0;
    /// Its vertices, in their order, are the corners of a convex outline.
    bool IsConvex = false;
    bool HasRim = false;
    /// It lies inside a closed part of its mesh, where it cannot be seen, nor cast a shadow of its own. An outline
    /// still takes it in, since its edges are what tell the outline that its neighbours' edges are not the rim.
    bool IsEnclosed = false;
};

/// Facets that lie close together, and so are in or out of view together.
struct Patch {
    Extent Bounds;
    std::span<const Facet> Members;
};

/// A mesh sorted so that what cannot be seen of it is quickly left out.
class Facets {
public:
    explicit Facets(const Mesh& mesh);
    Facets(const Facets&) = delete;

    const std::vector<Patch>& Patches() const { return mPatches; }

private:
    void Divide(const Mesh& mesh, std::span<Facet> facets);

    std::vector<Facet> mFacets;
    std::vector<Patch> mPatches;
};

} // namespace stillpoint
