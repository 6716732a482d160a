#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/ui/Bitmap.h"

namespace stillpoint {

/// The scene and its interface as they are now, drawn through real OpenGL at the Host's size. It needs no display.
class Screenshot {
public:
    Screenshot();

    /// Starts OpenGL, which the first picture would otherwise do. It needs no game.
    static void Open(Vec2 screenSize);
    /// Draws the same without fetching the pixels, as the program draws when it runs late: the driver is waited for
    /// only now, when this frame is about to be drawn, and this one is left drawing.
    static void DrawLate();
    /// Returns once what was drawn is complete.
    static void WaitForDrawing();

    /// In pixels from the lower-left corner.
    Color At(Vec2 pixel) const;
    /// As a PNG file.
    void Save(const std::string& path) const;

    Bitmap Pixels;
};

} // namespace stillpoint
