#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace stillpoint {

/// How an image is cut off by its FillAmount.
enum class Fill { FromLeft, Clockwise };

/// Fills its widget with a picture. A picture with borders is sliced.
class Image : public Copyable<Image, WidgetPart> {
public:
    /// Without one, the image is a rectangle of its tint.
    PicturePtr Source;
    Color Tint;
    /// The part that shows, from 0 to 1. Clockwise starts at the top.
    float FillAmount = 1;
    Fill FillMethod = Fill::FromLeft;
    /// Shows the whole picture undistorted in the middle of the widget.
    bool KeepsAspect = false;

    /// Gives a pinned widget the picture's own size.
    void SetNativeSize();
    /// Shows LoadPicture(path) at its own size.
    void ShowAtNativeSize(const std::string& path);
};

} // namespace stillpoint
