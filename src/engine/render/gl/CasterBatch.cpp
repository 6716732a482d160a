/*
 * Gathers shadow casters in memory and uploads them at the first Draw after a change; further
 * draws only bind the stream again.
 */
#include "engine/render/gl/CasterBatch.h"

namespace stillpoint {

CasterBatch::CasterBatch() : mStream(sizeof(Vec3), {{3, GL_FLOAT, 0}}) {}

void CasterBatch::Add(const Prop& prop, const Facet& facet, std::span<const std::uint32_t> indices) {
    mUploaded = false;
    // Taken before the corners are appended. It may wrap below zero, which the unsigned sum
    // undoes: with 40 places held and a facet starting at vertex 100, index 102 becomes 42.
    const auto renumber = static_cast<std::uint32_t>(mPlaces.size()) - facet.FirstVertex;
    const std::span corners(&prop.Shape->Vertices[facet.FirstVertex], facet.VertexCount);
    if (prop.IsMoved) {
        const glm::mat3 turn(prop.ToWorld);
        const Vec3 shift(prop.ToWorld[3]);
        for (const Vertex& corner : corners) mPlaces.push_back(turn * corner.Position + shift);
    } else {
        for (const Vertex& corner : corners) mPlaces.push_back(corner.Position);
    }
    // All of the facet's corners were added, so any subset of its triangles can be listed here,
    // but no index outside its vertex range.
    for (const std::uint32_t index : indices) mIndices.push_back(index + renumber);
}

void CasterBatch::AddNothing() {
    mUploaded = false;
    mPlaces.resize(mPlaces.size() + 1);
    const auto last = static_cast<std::uint32_t>(mPlaces.size() - 1);
    mIndices.insert(mIndices.end(), {last, last, last});
}

void CasterBatch::Draw() {
    if (mIndices.empty()) return;
    if (mUploaded) {
        mStream.Bind();
    } else {
        mStream.Upload(std::as_bytes(std::span(mPlaces)), mIndices);
        mUploaded = true;
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mIndices.size()), GL_UNSIGNED_INT, nullptr);
}

void CasterBatch::Clear() {
    mPlaces.clear();
    mIndices.clear();
    mUploaded = false;
}

} // namespace stillpoint
