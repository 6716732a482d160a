#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Bitmap.h"

namespace stillpoint {

/// The rim of a picture that keeps its size when the rest is stretched, in design units.
struct Borders {
    float Left = 0, Bottom = 0, Right = 0, Top = 0;

    bool operator==(const Borders&) const = default;
};

/// What an Image shows. It has a size of its own, and makes pixels only when it is drawn, as many as are needed then.
class Picture {
public:
    /// Makes the picture with this many pixels to a design unit. The result is stretched over the picture's size.
    using Painter = std::function<Bitmap(float scale)>;

    Picture(Vec2 size, Painter paint, Borders slice = {}) : mSize(size), mSlice(slice), mPaint(std::move(paint)) {}

    /// A part of the picture that is wholly clear and need not be drawn, in fractions of its size from the lower left.
    std::optional<Rect> Hole;

    /// The root element's width and height give the size. An attribute data-slice="left bottom right top", or with
    /// one number for all four, gives the borders. Shapes, strokes and gradients are drawn; text, <use>, clip paths
    /// and filters are not. Gradients want gradientUnits="userSpaceOnUse".
    /// An attribute data-hole, written like data-slice, gives the borders round the hole.
    static Picture FromSvg(std::string svg);
    /// From RGBA bytes that are not premultiplied, rows from the top down.
    static Bitmap ToBitmap(int width, int height, std::vector<std::uint8_t> rgba);

    /// In design units.
    Vec2 Size() const { return mSize; }
    const Borders& Slice() const { return mSlice; }
    /// Pixels that are sharp at `scale` pixels to a design unit. They are kept for the next call.
    std::shared_ptr<const Bitmap> Pixels(float scale) const;
    /// Gives up the kept pixels that take much memory.
    void ReleaseLargePixels() const;

private:
    friend class PaintingTogether;

    Bitmap Paint(int steps) const;
    std::shared_ptr<const Bitmap> Keep(int steps, Bitmap painted) const;

    Vec2 mSize;
    Borders mSlice;
    Painter mPaint;
    /// Its painter touches nothing but its own: an SVG's is one.
    bool mPaintsAlone = false;
    mutable std::map<int, std::shared_ptr<const Bitmap>> mPainted;
};

/// While one lives on a thread, pictures that paint alone and are not yet painted at the size asked for give clear
/// pixels that show nothing, and are noted to be painted side by side. Drawing a screen that shows many new pictures
/// would otherwise wait for each in turn.
class PaintingTogether {
public:
    PaintingTogether();
    ~PaintingTogether();
    PaintingTogether(const PaintingTogether&) = delete;
    PaintingTogether& operator=(const PaintingTogether&) = delete;

    /// Paints the pictures asked for meanwhile, on as many threads as there are cores; false when there were none.
    bool PaintAsked();

private:
    friend class Picture;
    struct Asked {
        const Picture* Whose;
        int Steps;
        auto operator<=>(const Asked&) const = default;
    };

    std::vector<Asked> mAsked;
    PaintingTogether* mOuter;
};

using PicturePtr = std::shared_ptr<const Picture>;

/// The catalogue's Picture of that path, or else the file assets/pictures/PATH.svg; null when there is neither.
PicturePtr LoadPicture(const std::string& path);
/// For after a change of scene: frees most of the memory of the pictures that no widget has, shown or hidden.
void ReleaseUnusedPictures();

} // namespace stillpoint
