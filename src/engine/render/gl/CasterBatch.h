#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Stage.h"

namespace stillpoint {

/// Joins the facets that cast shadows into one draw, in world space, keeping only their corners' places: the shadow map
/// needs nothing else of them, and the driver then has a third of the bytes to take in.
class CasterBatch {
public:
    CasterBatch();

    /// Those of the facet's triangles whose corners `indices` lists, as its mesh numbers them.
    void Add(const Prop& prop, const Facet& facet, std::span<const std::uint32_t> indices);
    /// A triangle without area, for a rehearsal.
    void AddNothing();

    bool IsEmpty() const { return mIndices.empty(); }
    /// Draws what was added with the program in use; it can be drawn again.
    void Draw();
    void Clear();

private:
    gl::Stream mStream;
    std::vector<Vec3> mPlaces;
    std::vector<std::uint32_t> mIndices;
    bool mUploaded = false;
};

} // namespace stillpoint
