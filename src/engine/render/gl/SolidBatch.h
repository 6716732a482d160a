#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Stage.h"

namespace stillpoint {

/// Joins the facets of many props into one draw, in world space. A software driver pays dearly for every draw and
/// for every vertex, so moving the vertices here, and leaving out those that face away, is much the cheaper way.
class SolidBatch {
public:
    SolidBatch();

    void Add(const Prop& prop, const Facet& facet);
    /// A triangle without area, for a rehearsal.
    void AddNothing();

    std::size_t VertexCount() const { return mVertexCount; }
    /// Draws what was added with the program in use; it can be drawn again.
    void Draw();
    void Clear();
    /// Draws, and starts afresh.
    void Flush() {
        Draw();
        Clear();
    }

private:
    gl::Stream mStream;
    // These only grow; the counts say how much of them is in use.
    std::vector<Vertex> mVertices;
    std::vector<std::uint32_t> mIndices;
    std::size_t mVertexCount = 0;
    std::size_t mIndexCount = 0;
    bool mUploaded = false;
};

} // namespace stillpoint
