#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/ui/Bitmap.h"

namespace stillpoint {

/// Draws the scene through the main camera, and the interface over it. It only reads the scene, and needs an
/// OpenGL ES 3.0 context that is current for as long as it lives.
class Renderer {
public:
    /// The size of the context's window, in pixels.
    Renderer(int width, int height);
    ~Renderer();

    /// Hands a frame over to the driver and does not wait for it. A world's picture reaches the window, with the
    /// interface, only in the next frame, while that frame's shadows are handed over, so that the driver copies it as
    /// the game works out what comes next; or at Complete. True when the window got a picture that it has not shown.
    bool Draw();
    /// Copies to the window the world's picture that Draw left, if there is one.
    bool Complete();
    /// Returns once all that was handed over to the driver is done. What Draw left is not completed.
    void WaitForDriver();
    /// Completes what was drawn and returns once it is in the window.
    void Finish();
    Bitmap ReadPixels();

private:
    struct Painters;

    /// From the window's pixels to the driver's.
    Mat4 ToClip() const;

    int mWidth;
    int mHeight;
    bool mHasDrawn = false;
    std::unique_ptr<Painters> mPainters;
};

} // namespace stillpoint
