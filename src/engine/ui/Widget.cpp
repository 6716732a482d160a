/*
 * Reads a widget's size and place from a Frame made anew at each call, and moves it through its
 * Offset.
 */
#include "engine/ui/Widget.h"

#include "engine/Log.h"
#include "engine/ui/Frame.h"

namespace stillpoint {

Vec2 Widget::RectSize() const {
    return Frame::Of(Owner()).Local.Size();
}

Vec2 Widget::ScreenPosition() const {
    return Frame::Of(Owner()).Origin;
}

void Widget::SetScreenPosition(Vec2 pixels) {
    if (!Owner().Parent()) return;
    const Frame parent = Frame::Of(*Owner().Parent());
    // Both points are taken into the parent's units, so the difference can be added to Offset
    // whatever the anchors are.
    Offset += parent.ToLocal(pixels) - parent.ToLocal(parent.Child(Owner(), this).Origin);
}

Rect Widget::ScreenRect() const {
    return Frame::Of(Owner()).Bounds();
}

Widget& WidgetPart::Area() const {
    Widget* widget = Owner().Get<Widget>();
    if (!widget) Fail(fmt::format("The object \"{}\" needs a Widget", Owner().Name));
    return *widget;
}

} // namespace stillpoint
