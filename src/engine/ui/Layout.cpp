/*
 * Places active children by writing their anchors and offsets, measured from the parent's middle.
 * Both layouts first total the children's extent, write it to their own widget if it is to fit
 * them, and then set each child in order.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Frame.h"

namespace stillpoint {
namespace {

std::vector<Widget*> ActiveChildren(const Object& parent) {
    std::vector<Widget*> widgets;
    for (const Object* child : parent.Children()) {
        if (Widget* widget = child->Get<Widget>(); widget && child->IsActive()) widgets.push_back(widget);
    }
    return widgets;
}

void PutMiddleAt(Widget& widget, Vec2 offset) {
    widget.AnchorMin = widget.AnchorMax = anchor::kCenter;
    // Makes up for the pivot: a 40 by 20 child with pivot (0, 0) is moved by (-20, -10).
    widget.Offset = offset + (widget.Pivot - anchor::kCenter) * widget.Size;
}

} // namespace

void ListLayout::Arrange() const {
    const int axis = Horizontal ? 0 : 1;
    const Vec2 direction = Horizontal ? Vec2(1, 0) : Vec2(0, -1);
    const std::vector<Widget*> children = ActiveChildren(Owner());
    // Starts one spacing short, as the loop adds one per child: three of 20 with spacing 5 make
    // 70, and the first middle lies at -25.
    float length = children.empty() ? 0 : -Spacing[axis];
    for (const Widget* child : children) length += child->Size[axis] + Spacing[axis];
    if (FitsChildren) Area().Size[axis] = length + 2 * Padding[axis];

    float start = -length / 2;
    for (Widget* child : children) {
        PutMiddleAt(*child, direction * (start + child->Size[axis] / 2));
        start += child->Size[axis] + Spacing[axis];
    }
}

void GridLayout::Arrange() const {
    const std::vector<Widget*> children = ActiveChildren(Owner());
    const Vec2 pitch = CellSize + Spacing;
    int columns = Columns;
    if (columns <= 0) {
        // Not RectSize(), which would ask this layout again.
        const float width = Frame::Of(*Owner().Parent()).Child(Owner(), &Area()).Local.Width;
        // The last column needs no spacing: width 320, padding 10, cells of 90 and spacing 10 give
        // 310 / 100, so 3 columns.
        columns = std::max(1, static_cast<int>((width - 2 * Padding.x + Spacing.x) / pitch.x));
    }
    const int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
    if (FitsChildren) Area().Size.y = std::max(0.0f, rows * pitch.y - Spacing.y) + 2 * Padding.y;

    for (int i = 0; Widget * child : children) {
        child->Size = CellSize;
        PutMiddleAt(*child, pitch * Vec2(i % columns - (columns - 1) / 2.0f, (rows - 1) / 2.0f - i / columns));
        ++i;
    }
}

} // namespace stillpoint
