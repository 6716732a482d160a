/*
 * Copies facets of props into one growing pair of vertex and index arrays, placed in the world and
 * tinted on the way, then draws them all with a single call. Adding or clearing marks the stream
 * as out of date, and the next draw uploads it again; until then a repeated draw only binds it.
 * Clearing resets the counts but keeps the arrays, so a batch that is refilled each frame soon
 * stops allocating.
 */
#include "engine/render/gl/SolidBatch.h"

#include "engine/render/gl/SoftShapes.h"

namespace stillpoint {

SolidBatch::SolidBatch()
    : mStream(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, Position)},
                               {4, GL_BYTE, offsetof(Vertex, PackedNormal)},
                               {4, GL_UNSIGNED_BYTE, offsetof(Vertex, PackedTint)},
                               {4, GL_UNSIGNED_BYTE, offsetof(Vertex, PackedFinish)}}) {}

void SolidBatch::Add(const Prop& prop, const Facet& facet) {
    mUploaded = false;
    if (mVertexCount + facet.VertexCount > mVertices.size()) mVertices.resize(2 * (mVertexCount + facet.VertexCount));
    if (mIndexCount + facet.IndexCount > mIndices.size()) mIndices.resize(2 * (mIndexCount + facet.IndexCount));

    const std::span vertices(&mVertices[mVertexCount], facet.VertexCount);
    std::copy_n(&prop.Shape->Vertices[facet.FirstVertex], facet.VertexCount, vertices.data());
    if (prop.IsMoved) {
        const glm::mat3 turn(prop.ToWorld);
        // A row vector times the inverse equals the inverse's transpose times the normal, which
        // keeps it square to the facet under uneven scaling. The other vertices take over this one
        // result, as a facet is flat.
        vertices[0].SetNormal(glm::normalize(vertices[0].Normal() * glm::mat3(prop.ToLocal)));
        for (Vertex& vertex : vertices) {
            vertex.Position = turn * vertex.Position + Vec3(prop.ToWorld[3]);
            vertex.PackedNormal = vertices[0].PackedNormal;
        }
    }
    if (prop.Tint != Color{} || prop.Kind == Shading::Unlit) {
        for (Vertex& vertex : vertices) {
            const Paint paint = vertex.GetPaint();
            vertex.SetPaint({paint.Tint * prop.Tint, prop.Kind == Shading::Unlit ? 1 : paint.Glow, paint.Shine});
        }
    }

    // May wrap below zero, which unsigned arithmetic undoes: with 10 vertices in the batch and a
    // facet that starts at 40, index 42 becomes 12.
    const auto renumber = static_cast<std::uint32_t>(mVertexCount) - facet.FirstVertex;
    const std::uint32_t* from = &prop.Shape->Indices[facet.FirstIndex];
    for (std::uint32_t i = 0; i < facet.IndexCount; ++i) mIndices[mIndexCount++] = from[i] + renumber;
    mVertexCount += facet.VertexCount;
}

void SolidBatch::AddNothing() {
    // A local mesh will do, since Add copies what it needs before returning.
    const Mesh point{{Vertex()}, {0, 0, 0}};
    Add({.Shape = &point}, {.VertexCount = 1, .IndexCount = 3});
}

void SolidBatch::Draw() {
    if (mIndexCount == 0) return;
    if (mUploaded) {
        mStream.Bind();
    } else {
        mStream.Upload(std::as_bytes(std::span(mVertices.data(), mVertexCount)), {mIndices.data(), mIndexCount});
        mUploaded = true;
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mIndexCount), GL_UNSIGNED_INT, nullptr);
}

void SolidBatch::Clear() {
    mVertexCount = mIndexCount = 0;
    mUploaded = false;
}

} // namespace stillpoint
