#pragma once

#include <memory>

#include "engine/ui/Bitmap.h"

namespace stillpoint {

/// Draws the scene through the main camera, and the interface over it. It only reads the scene, and needs an
/// OpenGL ES 3.0 context that is current for as long as it lives.
class Renderer {
public:
    /// The size of the context's window, in pixels.
    Renderer(int width, int height);
    ~Renderer();

    void Draw();
    /// Returns once what was drawn is complete.
    void Finish();
    Bitmap ReadPixels();

private:
    struct Painters;

    int mWidth;
    int mHeight;
    bool mHasDrawn = false;
    std::unique_ptr<Painters> mPainters;
};

} // namespace stillpoint
