#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Object.h"

namespace stillpoint {

/// Points of a rectangle, as fractions of its size from its lower-left corner.
namespace anchor {
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
} // namespace anchor

/// Where a rectangle lies in its parent's. Lengths are design units, 720 to the screen's height, with y up.
struct Placement {
    /// Equal anchors pin the rectangle to a point of the parent; different ones stretch it with the parent.
    Vec2 AnchorMin = anchor::kCenter;
    Vec2 AnchorMax = anchor::kCenter;
    /// The rectangle's own point that is placed, and about which it turns and scales.
    Vec2 Pivot = anchor::kCenter;
    /// The anchored position: from the anchor to the pivot.
    Vec2 Offset{0};
    /// Added to the span between the anchors; so for a pinned rectangle, its size.
    Vec2 Size{100};
};

/// A rectangle whose middle lies at `offset` from a point of its parent.
inline Placement At(Vec2 anchorPoint, Vec2 offset, Vec2 size) {
    return {anchorPoint, anchorPoint, anchor::kCenter, offset, size};
}

inline Placement Centered(Vec2 offset, Vec2 size) {
    return At(anchor::kCenter, offset, size);
}

/// Fills the parent but for a margin.
inline Placement Stretched(float left, float bottom, float right, float top) {
    return {Vec2(0), Vec2(1), anchor::kCenter, Vec2(left - right, bottom - top) / 2.0f, {-left - right, -bottom - top}};
}

inline Placement Stretched(float margin = 0) {
    return Stretched(margin, margin, margin, margin);
}

/// A rectangle of the interface, somewhere below a Canvas. Its object's local position, scale and turn about z apply
/// on top of its placement, so that clips and tweens can move it without knowing where it rests.
class Widget : public Copyable<Widget>, public Placement {
public:
    Widget() = default;
    explicit Widget(const Placement& placement) : Placement(placement) {}

    /// Of this widget and all below it. It has no effect on touches.
    float Opacity = 1;
    /// Keeps presses from the widgets beneath. Buttons, fields and scroll views do so anyway; nothing else does.
    bool BlocksTouches = false;
    /// Descendants show and take presses only inside this rectangle.
    bool ClipsChildren = false;

    /// Width and height in design units, stretching included and scale left out.
    Vec2 RectSize() const;
    /// The pivot, in pixels from the screen's lower-left corner.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 pixels);
    /// The upright box round the rectangle, in pixels.
    Rect ScreenRect() const;
};

/// Base of the components that give a Widget its look or behaviour. Add the Widget to the object first.
class WidgetPart : public Component {
public:
    Widget& Area() const;
};

} // namespace stillpoint
