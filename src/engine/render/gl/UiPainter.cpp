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
    Pixels.SetPixels(bitmap.Width, bitmap.Height, bitmap.Pixels.data());
}

void UiPainter::Draw(const DrawList& list, const Mat4& toClip) {
    if (list.Vertices.empty()) return;
    glEnable(GL_BLEND);
    mProgram.Use();
    mProgram.Set("uToClip", toClip);
    mStream.Upload(std::as_bytes(std::span(list.Vertices)));
    for (const UiBatch& batch : list.Batches) {
        Copy& copy = mTextures.Of(batch.Texture);
        copy.Refresh(*batch.Texture);
        copy.Pixels.Bind();
        if (batch.Scissor) {
            const glm::ivec2 corner(glm::round(batch.Scissor->Min()));
            const glm::ivec2 size = glm::max(glm::ivec2(glm::round(batch.Scissor->Max())) - corner, 0);
            glEnable(GL_SCISSOR_TEST);
            glScissor(corner.x, corner.y, size.x, size.y);
        }
        glDrawArrays(GL_TRIANGLES, batch.FirstVertex, batch.VertexCount);
        glDisable(GL_SCISSOR_TEST);
    }
    glDisable(GL_BLEND);
}

void UiPainter::DrawPlain(const std::vector<UiVertex>& vertices) {
    if (vertices.empty()) return;
    mStream.Upload(std::as_bytes(std::span(vertices)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

} // namespace stillpoint
