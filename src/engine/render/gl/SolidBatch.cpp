#include "engine/render/gl/SolidBatch.h"

#include <glm/matrix.hpp>

namespace stillpoint {

SolidBatch::SolidBatch()
    : mStream(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, Position)},
                               {4, GL_BYTE, offsetof(Vertex, PackedNormal)},
                               {4, GL_UNSIGNED_BYTE, offsetof(Vertex, PackedTint)},
                               {4, GL_UNSIGNED_BYTE, offsetof(Vertex, PackedFinish)}}) {}

void SolidBatch::Add(const Prop& prop, Vec4 viewer) {
    for (const Patch& patch : *prop.Patches) Add(prop, patch, viewer);
}

void SolidBatch::Add(const Prop& prop, const Patch& patch, Vec4 viewer) {
    const Vec4 localViewer = prop.ToLocal * viewer;
    const bool isMoved = prop.ToWorld != Mat4(1);
    const bool isRepainted = prop.Tint != Color{} || prop.Kind == Shading::Unlit;
    const glm::mat3 turn(prop.ToWorld);
    const Vec3 shift(prop.ToWorld[3]);
    const glm::mat3 normalTurn = glm::transpose(glm::mat3(prop.ToLocal));
    const int second = prop.IsMirrored ? 2 : 1;

    for (const Facet& facet : patch.Members) {
        if (glm::dot(facet.Plane, localViewer) <= 0) continue;
        if (mVertexCount + facet.VertexCount > mVertices.size())
            mVertices.resize(2 * (mVertexCount + facet.VertexCount));
        if (mIndexCount + facet.IndexCount > mIndices.size()) mIndices.resize(2 * (mIndexCount + facet.IndexCount));

        const std::span vertices(&mVertices[mVertexCount], facet.VertexCount);
        std::copy_n(&prop.Shape->Vertices[facet.FirstVertex], facet.VertexCount, vertices.data());
        if (isMoved) {
            vertices[0].SetNormal(glm::normalize(normalTurn * vertices[0].Normal()));
            for (Vertex& vertex : vertices) {
                vertex.Position = turn * vertex.Position + shift;
                vertex.PackedNormal = vertices[0].PackedNormal;
            }
        }
        if (isRepainted) {
            for (Vertex& vertex : vertices) {
                Paint paint = vertex.GetPaint();
                paint.Tint = {paint.Tint.R * prop.Tint.R, paint.Tint.G * prop.Tint.G, paint.Tint.B * prop.Tint.B};
                if (prop.Kind == Shading::Unlit) paint.Glow = 1;
                vertex.SetPaint(paint);
            }
        }

        const auto renumber = static_cast<std::uint32_t>(mVertexCount) - facet.FirstVertex;
        const std::uint32_t* from = &prop.Shape->Indices[facet.FirstIndex];
        std::uint32_t* to = &mIndices[mIndexCount];
        for (std::uint32_t i = 0; i < facet.IndexCount; i += 3) {
            to[i] = from[i] + renumber;
            to[i + 1] = from[i + second] + renumber;
            to[i + 2] = from[i + 3 - second] + renumber;
        }
        mVertexCount += facet.VertexCount;
        mIndexCount += facet.IndexCount;
    }
}

void SolidBatch::Draw(int instances) const {
    if (mIndexCount == 0) return;
    mStream.Upload(std::as_bytes(std::span(mVertices.data(), mVertexCount)), {mIndices.data(), mIndexCount});
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mIndexCount), GL_UNSIGNED_INT, nullptr, instances);
}

} // namespace stillpoint
