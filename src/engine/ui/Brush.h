#pragma once

#include "engine/ui/DrawList.h"
#include "engine/ui/Frame.h"

namespace stillpoint {

class Image;
class Text;

/// Adds one widget's triangles to a draw list, with all that the widget inherits from its ancestors.
struct Brush {
    DrawList* List = nullptr;
    /// Set for a canvas in the world.
    const Mat4* ToWorld = nullptr;
    /// Pixels to a design unit.
    float Density = 1;
    Frame Where;
    float Opacity = 1;
    std::optional<Rect> Scissor;

    void Paint(const Image& image) const;
    void Paint(const Text& text) const;

private:
    using Texture = std::shared_ptr<const Bitmap>;

    /// Density with the widget's own scale in coarse steps, so that a swelling widget is not painted anew each frame.
    float Sharpness() const;
    void Sliced(const Image& image, const Rect& box) const;
    void Pie(const Texture& texture, const Rect& box, float amount, Color tint) const;
    /// `uv` starts at the box's lower-left corner, so its height is negative.
    void Quad(const Texture& texture, const Rect& box, const Rect& uv, Color tint) const;
    /// The triangle's corners are fractions of `box` and `uv`.
    void Triangle(const Texture& texture, const Rect& box, const Rect& uv, std::initializer_list<Vec2> corners,
                  Color tint) const;
};

} // namespace stillpoint
