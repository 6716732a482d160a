#pragma once

#include "engine/ui/Widget.h"

namespace stillpoint {

/// Base of the parts that place their object's active children, in order, whenever their places are needed.
class ChildLayout : public WidgetPart {
public:
    Vec2 Spacing{0};
    /// Kept free on both sides.
    Vec2 Padding{0};
    /// The widget takes the length that its children need, as the content of a scroll view should. Otherwise the
    /// children are centred in it.
    bool FitsChildren = false;

    virtual void Arrange() const = 0;
};

/// A column from the top, or a row from the left. The children keep their sizes.
class ListLayout : public Copyable<ListLayout, ChildLayout> {
public:
    bool Horizontal = false;

    void Arrange() const override;
};

/// Rows of equal cells, from the top left. The children take the cell's size.
class GridLayout : public Copyable<GridLayout, ChildLayout> {
public:
    Vec2 CellSize{100};
    /// 0 for as many as fit.
    int Columns = 0;

    void Arrange() const override;
};

} // namespace stillpoint
