#include "engine/render/gl/UiPainter.h"

namespace stillpoint {

UiPainter::UiPainter()
    : mProgram({"flat.vert"}, {"picture.frag"}),
      mStream(sizeof(UiVertex), {{3, GL_FLOAT, offsetof(UiVertex, Position)},
                                 {2, GL_FLOAT, offsetof(UiVertex, Uv)},
                                 {4, GL_FLOAT, offsetof(UiVertex, Tint)}}) {}

void UiPainter::Copy::Refresh(const Bitmap& bitmap) {
    if (Version == bitmap.Version) return;
    Version = bitmap.Version;
    if (bitmap.BytesPerPixel == 1) {
        Pixels.SetCoverage(bitmap.Width, bitmap.Height, bitmap.Pixels.data());
    } else {
        Pixels.SetPixels(bitmap.Width, bitmap.Height, bitmap.Pixels.data());
    }
    const auto step = static_cast<std::size_t>(bitmap.BytesPerPixel);
    IsOpaque = true;
    for (std::size_t i = step - 1; i < bitmap.Pixels.size() && IsOpaque; i += step) IsOpaque = bitmap.Pixels[i] == 255;
}

namespace {

Rect BoundsOf(const DrawList& list, const UiBatch& batch) {
    Vec2 low(INFINITY), high(-INFINITY);
    for (int i = batch.FirstVertex; i < batch.FirstVertex + batch.VertexCount; ++i) {
        low = glm::min(low, Vec2(list.Vertices[i].Position));
        high = glm::max(high, Vec2(list.Vertices[i].Position));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool IsUnfaded(const DrawList& list, const UiBatch& batch) {
    return std::all_of(list.Vertices.begin() + batch.FirstVertex,
                       list.Vertices.begin() + batch.FirstVertex + batch.VertexCount,
                       [](const UiVertex& vertex) { return vertex.Tint.A >= 1; });
}

} // namespace

void UiPainter::Begin(const DrawList& list, const Mat4& toClip) {
    mProgram.Use();
    mProgram.Set("uToClip", toClip);
    mStream.Upload(std::as_bytes(std::span(list.Vertices)));
    for (const UiBatch& batch : list.Batches) mTextures.Of(batch.Texture).Refresh(*batch.Texture);
}

void UiPainter::DrawBatch(const DrawList& list, const UiBatch& batch, const std::optional<Rect>& scissor) {
    const Copy& copy = mTextures.Of(batch.Texture);
    copy.Pixels.Bind();
    // Blending costs a read of the target for each pixel.
    if (copy.IsOpaque && IsUnfaded(list, batch)) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
    }
    if (scissor) {
        const glm::ivec2 corner(glm::round(scissor->Min()));
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(scissor->Max())) - corner, 0);
        glEnable(GL_SCISSOR_TEST);
        glScissor(corner.x, corner.y, size.x, size.y);
    }
    glDrawArrays(GL_TRIANGLES, batch.FirstVertex, batch.VertexCount);
    glDisable(GL_SCISSOR_TEST);
}

void UiPainter::Draw(const DrawList& list, const Mat4& toClip) {
    if (list.Vertices.empty()) return;
    Begin(list, toClip);
    for (const UiBatch& batch : list.Batches) DrawBatch(list, batch, batch.Scissor);
    glDisable(GL_BLEND);
}

void UiPainter::DrawWithin(const DrawList& list, const Mat4& toClip, std::span<const Rect> parts) {
    if (list.Vertices.empty() || parts.empty()) return;
    Begin(list, toClip);
    std::vector<Rect> bounds;
    for (const UiBatch& batch : list.Batches) bounds.push_back(BoundsOf(list, batch));
    for (const Rect& part : parts) {
        for (std::size_t i = 0; i < list.Batches.size(); ++i) {
            const UiBatch& batch = list.Batches[i];
            const Rect within = batch.Scissor ? part.Overlap(*batch.Scissor) : part;
            // Half a pixel to spare, since a triangle fills the pixels whose middles it covers.
            const Rect reach{bounds[i].X - 1, bounds[i].Y - 1, bounds[i].Width + 2, bounds[i].Height + 2};
            if (!within.Overlap(reach).IsEmpty()) DrawBatch(list, batch, within);
        }
    }
    glDisable(GL_BLEND);
}

void UiPainter::DrawPlain(const std::vector<UiVertex>& vertices) {
    if (vertices.empty()) return;
    mStream.Upload(std::as_bytes(std::span(vertices)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

} // namespace stillpoint
