#pragma once

#include <optional>

#include "engine/render/gl/Companions.h"
#include "engine/render/gl/Gl.h"
#include "engine/ui/DrawList.h"

namespace stillpoint {

/// Draws the interface, and lends its stream to all other unlit triangles.
class UiPainter {
public:
    UiPainter();

    void Draw(const DrawList& list, const Mat4& toClip);
    /// Draws untextured triangles with the program in use.
    void DrawPlain(const std::vector<UiVertex>& vertices);
    void ForgetUnused() { mTextures.ForgetUnused(kMostIdleFrames); }

private:
    /// A texture is a second copy of its bitmap, and quickly made again.
    static constexpr int kMostIdleFrames = 5;

    struct Copy {
        explicit Copy(const Bitmap& bitmap) { Refresh(bitmap); }
        void Refresh(const Bitmap& bitmap);

        gl::Texture Pixels;
        std::optional<std::uint32_t> Version;
    };

    gl::Program mProgram;
    gl::Stream mStream;
    Companions<Bitmap, Copy> mTextures;
};

} // namespace stillpoint
