/*
 * Draws lists of textured triangles for the interface, either whole or only within given parts of
 * the target. Begin sets the program, uploads the vertices and refreshes the textures, and must
 * come before a batch is drawn or its opacity is asked for. To redraw a part, the batches are
 * searched from the top down for opaque quads that cover it together, and drawing starts at the
 * lowest one needed. Blending is switched per batch and turned off again at the end.
 */
#include "engine/render/gl/UiPainter.h"

#include <bit>

namespace stillpoint {

UiPainter::UiPainter()
    : mProgram({"flat.vert"}, {"picture.frag"}),
      mStream(sizeof(UiVertex), {{3, GL_FLOAT, offsetof(UiVertex, Position)},
                                 {2, GL_FLOAT, offsetof(UiVertex, Uv)},
                                 {4, GL_FLOAT, offsetof(UiVertex, Tint)}}) {}

// Does the work only when the bitmap's version differs from the one last copied, so a change to
// the pixels must come with a new version to be seen.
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
    // Looks at the last byte of each pixel: with 4 bytes those at 3, 7, 11 and so on, with 1 byte
    // all of them. The first that is not 255 ends the search.
    for (std::size_t i = step - 1; i < bitmap.Pixels.size() && IsOpaque; i += step) IsOpaque = bitmap.Pixels[i] == 255;
}

namespace {

Rect BoundsOf(const DrawList& list, const UiBatch& batch) {
    // Starting inside out lets the first vertex set both ends.
    Vec2 low(INFINITY), high(-INFINITY);
    for (int i = batch.FirstVertex; i < batch.FirstVertex + batch.VertexCount; ++i) {
        low = glm::min(low, Vec2(list.Vertices[i].Position));
        high = glm::max(high, Vec2(list.Vertices[i].Position));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// The rectangle that two triangles fill, if they do.
std::optional<Rect> UprightQuad(std::span<const UiVertex, 6> corners) {
    Vec2 low(INFINITY), high(-INFINITY);
    for (const UiVertex& corner : corners) {
        low = glm::min(low, Vec2(corner.Position));
        high = glm::max(high, Vec2(corner.Position));
    }
    // Each triangle's corners as bits, one for each corner of the rectangle: 1 at its right, 2 at its top.
    std::array<int, 2> triangles{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 at(corners[i].Position);
        // The comparison can be exact, because low and high were copied from these same corners. A
        // turned or skewed quad fails here.
        if ((at.x != low.x && at.x != high.x) || (at.y != low.y && at.y != high.y)) return {};
        // Lower left sets 1, lower right 2, upper left 4 and upper right 8. The triangles lower
        // left, upper left, upper right and lower left, upper right, lower right give 13 and 11,
        // which share 9, the rising diagonal.
        triangles[i / 3] |= 1 << (int(at.x == high.x) + 2 * int(at.y == high.y));
    }
    // Three corners each, meeting along a diagonal: the lower left and upper right, or the other two.
    const int shared = triangles[0] & triangles[1];
    // A triangle that repeats a corner, or a quad without width or height, has fewer than three
    // bits and is turned down.
    if (std::popcount(unsigned(triangles[0])) != 3 || std::popcount(unsigned(triangles[1])) != 3 ||
        (shared != 0b1001 && shared != 0b0110)) {
        return {};
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Whether the pieces leave nothing of `part` bare. Cut along all their edges, each cell lies wholly in a piece or
/// wholly outside all of them.
bool AreCovering(std::span<const Rect> pieces, const Rect& part) {
    std::vector<float> xs{part.X, part.Max().x}, ys{part.Y, part.Max().y};
    for (const Rect& piece : pieces) {
        // Edges beyond the part are clamped onto its border, where they become duplicates that are
        // removed below.
        for (const float x : {piece.X, piece.Max().x}) xs.push_back(std::clamp(x, part.X, part.Max().x));
        for (const float y : {piece.Y, piece.Max().y}) ys.push_back(std::clamp(y, part.Y, part.Max().y));
    }
    for (std::vector<float>* edges : {&xs, &ys}) {
        std::ranges::sort(*edges);
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    for (std::size_t i = 1; i < xs.size(); ++i) {
        for (std::size_t j = 1; j < ys.size(); ++j) {
            // The middle stands for its whole cell, since no edge runs through one. Pieces from 0
            // to 6 and from 4 to 10 cut a part 10 wide into cells with middles at 2, 5 and 8, each
            // inside at least one piece.
            const Vec2 middle((xs[i - 1] + xs[i]) / 2, (ys[j - 1] + ys[j]) / 2);
            const auto holds = [&](const Rect& piece) {
                return glm::all(glm::greaterThan(middle, piece.Min())) && glm::all(glm::lessThan(middle, piece.Max()));
            };
            if (std::ranges::none_of(pieces, holds)) return false;
        }
    }
    return true;
}

/// Where a scissor lets pixels through.
Rect InWholePixels(const Rect& scissor) {
    // Both corners are rounded, not the size, so scissors that share an edge still meet. From 0.4
    // to 1.6 becomes 0 to 2, where rounding the width of 1.2 would give 1. The size is kept from
    // going negative, which glScissor rejects.
    const Vec2 corner = glm::round(scissor.Min());
    const Vec2 size = glm::max(glm::round(scissor.Max()) - corner, 0.0f);
    return {corner.x, corner.y, size.x, size.y};
}

void ClearWithin(const Rect& part) {
    glEnable(GL_SCISSOR_TEST);
    // A clear heeds the scissor but not the viewport. The casts drop fractions, so the part should
    // be in whole pixels.
    glScissor(GLint(part.X), GLint(part.Y), GLsizei(part.Width), GLsizei(part.Height));
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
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
    // Batches may share a texture; after the first refresh the version matches and the others cost
    // next to nothing.
    for (const UiBatch& batch : list.Batches) mTextures.Of(batch.Texture).Refresh(*batch.Texture);
}

// Relies on Begin for the program, the vertices and an up-to-date IsOpaque. It leaves the scissor
// test off but blending as the batch needed it, so callers turn that off when done.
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
        const Rect pixels = InWholePixels(*scissor);
        glEnable(GL_SCISSOR_TEST);
        glScissor(GLint(pixels.X), GLint(pixels.Y), GLsizei(pixels.Width), GLsizei(pixels.Height));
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

// The rectangles that the batch fills with opaque pixels, or none at all if a single quad is not
// upright or anything could show through. Giving up is harmless: it only means that more is drawn
// beneath.
std::vector<Rect> UiPainter::OpaqueAreas(const DrawList& list, const UiBatch& batch) {
    constexpr int kQuad = 6;
    if (batch.VertexCount % kQuad != 0 || !mTextures.Of(batch.Texture).IsOpaque || !IsUnfaded(list, batch)) return {};
    std::vector<Rect> areas;
    for (int first = batch.FirstVertex; first < batch.FirstVertex + batch.VertexCount; first += kQuad) {
        const std::optional<Rect> quad = UprightQuad(std::span<const UiVertex, kQuad>(&list.Vertices[first], kQuad));
        if (!quad) return {};
        // Rounded as in DrawBatch, so that the area claimed is no larger than what the scissor
        // lets through.
        areas.push_back(batch.Scissor ? quad->Overlap(InWholePixels(*batch.Scissor)) : *quad);
    }
    return areas;
}

void UiPainter::DrawWithin(const DrawList& list, const Mat4& toClip, std::span<const Rect> parts) {
    // With nothing to draw the parts still have to lose their old picture, whereas Draw leaves the
    // target as it is.
    if (list.Vertices.empty()) {
        for (const Rect& part : parts) ClearWithin(part);
        return;
    }
    if (parts.empty()) return;
    Begin(list, toClip);
    // Both run parallel to list.Batches. They are compared with the parts below, so vertex
    // positions must be in the same pixels as the parts.
    std::vector<Rect> bounds;
    std::vector<std::vector<Rect>> opaque;
    for (const UiBatch& batch : list.Batches) {
        bounds.push_back(BoundsOf(list, batch));
        opaque.push_back(OpaqueAreas(list, batch));
    }
    for (const Rect& part : parts) {
        // From the lowest of the opaque pictures that cover the part between them: what lies beneath would not show,
        // nor would the clear.
        std::vector<Rect> cover;
        // One more than the index of the batch looked at, so that 0 can mean that no cover was
        // found. With three batches and a cover complete at index 1, the loop stops at 2, and
        // batches 1 and 2 are drawn.
        std::size_t first = list.Batches.size();
        for (; first > 0; --first) {
            const std::size_t before = cover.size();
            for (const Rect& area : opaque[first - 1]) {
                if (!area.Overlap(part).IsEmpty()) cover.push_back(area);
            }
            // Without a new area the answer would be the same as before, so the costlier test is
            // skipped.
            if (cover.size() > before && AreCovering(cover, part)) break;
        }
        if (first == 0) {
            ClearWithin(part);
        } else {
            --first;
        }
        for (std::size_t i = first; i < list.Batches.size(); ++i) {
            const UiBatch& batch = list.Batches[i];
            const Rect within = batch.Scissor ? part.Overlap(*batch.Scissor) : part;
            // Half a pixel to spare, since a triangle fills the pixels whose middles it covers.
            const Rect reach{bounds[i].X - 1, bounds[i].Y - 1, bounds[i].Width + 2, bounds[i].Height + 2};
            if (!within.Overlap(reach).IsEmpty()) DrawBatch(list, batch, within);
        }
    }
    glDisable(GL_BLEND);
}

// Sets neither program, texture nor blending: the caller's are used. It shares the stream with
// Begin, so it must not come between Begin and the batches that rely on its vertices.
void UiPainter::DrawPlain(const std::vector<UiVertex>& vertices) {
    if (vertices.empty()) return;
    mStream.Upload(std::as_bytes(std::span(vertices)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

} // namespace stillpoint
