#pragma once

#include "engine/ui/Control.h"

namespace stillpoint {

/// Lets the player drag and fling a content widget inside its parent, the viewport, which should clip its children.
/// It scrolls by the content's Offset; content left outside its range eases back. A drag clicks no button.
class ScrollView : public Copyable<ScrollView, Control> {
public:
    Ref<Widget> Content;
    bool Horizontal = false;
    bool Vertical = true;

    Widget& Viewport() const;
    /// Moves the content by design units, within the range.
    void ScrollBy(Vec2 distance);
    void StopMovement() { mVelocity = Vec2(0); }

    void OnPress(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnRelease(bool clicked) override;
    void OnFrame() override;
    void Relink(const CopyMap& copies) override;

private:
    Vec2 Axes() const { return {Horizontal ? 1 : 0, Vertical ? 1 : 0}; }
    /// The move that would bring the content back into its range.
    Vec2 WayBack() const;

    Vec2 mPointer{0};
    Vec2 mVelocity{0};
    bool mDragging = false;
};

} // namespace stillpoint
