#pragma once

#include "engine/ui/Widget.h"

namespace stillpoint {

class Canvas;

/// A widget's rectangle as it is laid out: `Local` about its pivot, and the way from there into its canvas's space.
struct Frame {
    Rect Local;
    Vec2 Origin{0};
    Vec2 XAxis{1, 0};
    Vec2 YAxis{0, 1};

    static Frame Of(const Canvas& canvas);
    /// Works down from the object's canvas. An object without a Widget has its parent's rectangle.
    static Frame Of(const Object& object);
    /// The frame of a child of this frame's object; `widget` is the child's, or null.
    Frame Child(const Object& child, const Widget* widget) const;

    Vec2 ToCanvas(Vec2 local) const { return Origin + XAxis * local.x + YAxis * local.y; }
    /// Zero when the frame is scaled to nothing.
    Vec2 ToLocal(Vec2 point) const;
    bool Contains(Vec2 point) const;
    Rect Bounds() const;
    /// The same, drawn larger or smaller about its middle.
    Frame Scaled(float factor) const;
};

/// The running canvases, from the bottom one up.
std::vector<Canvas*> CanvasesInOrder();

/// Whether a child shows as a part of its parent's canvas.
bool IsShownChild(const Object& child);

/// Lets the object's layout, if it has one, place its children.
void ArrangeChildren(const Object& object);

} // namespace stillpoint
