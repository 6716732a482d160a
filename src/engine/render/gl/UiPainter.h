#pragma once

#include <optional>
#include <span>

#include "engine/render/gl/Companions.h"
#include "engine/render/gl/Gl.h"
#include "engine/ui/DrawList.h"

namespace stillpoint {

/// Draws the interface, and lends its stream to all other unlit triangles.
class UiPainter {
public:
    UiPainter();

    void Draw(const DrawList& list, const Mat4& toClip);
    /// Draws only within these parts of the target, in whole pixels from its lower-left corner, each of them cleared
    /// first unless opaque pictures cover the whole of it.
    void DrawWithin(const DrawList& list, const Mat4& toClip, std::span<const Rect> parts);
    /// Draws untextured triangles with the program in use.
    void DrawPlain(const std::vector<UiVertex>& vertices);
    void ForgetUnused() { mTextures.ForgetUnused(kMostIdleFrames); }
    void ForgetAll() { mTextures.ForgetUnused(0); }

private:
    /// A texture is a second copy of its bitmap, and quickly made again.
    static constexpr int kMostIdleFrames = 5;

    struct Copy {
        explicit Copy(const Bitmap& bitmap) { Refresh(bitmap); }
        void Refresh(const Bitmap& bitmap);

        gl::Texture Pixels;
        std::optional<std::uint32_t> Version;
        /// Every pixel covers what lies beneath, so that nothing need be blended where it is drawn unfaded.
        bool IsOpaque = false;
    };

    /// Readies the textures of all the batches, drawn or not, so that none is forgotten while it is on show.
    void Begin(const DrawList& list, const Mat4& toClip);
    void DrawBatch(const DrawList& list, const UiBatch& batch, const std::optional<Rect>& scissor);
    /// Where the batch hides all that lies beneath it: nowhere, unless it draws only upright rectangles of an opaque
    /// picture.
    std::vector<Rect> OpaqueAreas(const DrawList& list, const UiBatch& batch);

    gl::Program mProgram;
    gl::Stream mStream;
    Companions<Bitmap, Copy> mTextures;
};

} // namespace stillpoint
