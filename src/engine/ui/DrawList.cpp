/*
 * Walks the canvases from the bottom one up and paints their object trees into one list, parents
 * before children, so that later triangles lie on top. The brush is passed by value and carries
 * place, opacity and scissor down the tree, so a branch's changes stay within it.
 */
#include "engine/ui/DrawList.h"

#include "engine/Host.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace stillpoint {
namespace {

/// Pixels to a design unit on a canvas in the world.
constexpr float kWorldDensity = 1;
constexpr float kDisabledOpacity = 0.55f;

Rect VisibleArea(const Brush& brush) {
    const Vec2 screen = Host::Get().ScreenSize();
    return brush.Scissor.value_or(Rect{0, 0, screen.x, screen.y});
}

void PaintOwnParts(const Object& object, const Brush& brush) {
    if (!brush.ToWorld) {
        // World frames are not in pixels, so only screen ones are held against the visible area.
        // The children are still walked, as they may reach outside their parent.
        if (brush.Where.Bounds().Overlap(VisibleArea(brush)).IsEmpty()) return;
    }
    if (const Image* image = object.Get<Image>(); image && image->IsEnabled()) brush.Paint(*image);
    if (const Text* text = object.Get<Text>(); text && text->IsEnabled()) brush.Paint(*text);
}

void PaintTree(const Object& object, const Widget* widget, Brush brush) {
    if (widget) brush.Opacity *= Clamp01(widget->Opacity);
    if (brush.Opacity <= 0) return;
    if (const Button* button = object.Get<Button>()) {
        brush.Where = brush.Where.Scaled(button->Squeeze());
        // Children inherit this: a disabled button inside another ends at 0.55 * 0.55, about 0.3.
        if (!button->Interactable) brush.Opacity *= kDisabledOpacity;
    }
    PaintOwnParts(object, brush);

    if (widget && widget->ClipsChildren && !brush.ToWorld) {
        brush.Scissor = brush.Where.Bounds().Overlap(VisibleArea(brush));
    }
    const Frame frame = brush.Where;
    for (const Object* child : object.Children()) {
        if (!IsShownChild(*child)) continue;
        // Must come before the child's frame is taken, because a layout that fits its children
        // changes the child's own size.
        ArrangeChildren(*child);
        const Widget* childWidget = child->Get<Widget>();
        brush.Where = frame.Child(*child, childWidget);
        PaintTree(*child, childWidget, brush);
    }
}

DrawList Gather(bool inWorld) {
    DrawList list;
    for (const Canvas* canvas : CanvasesInOrder()) {
        if (canvas->InWorld != inWorld) continue;
        const Object& root = canvas->Owner();
        ArrangeChildren(root);
        PaintTree(
            root, root.Get<Widget>(),
            {&list, inWorld ? &root.Matrix() : nullptr, inWorld ? kWorldDensity : Canvas::Scale(), Frame::Of(*canvas)});
    }
    return list;
}

/// When new pictures were wanted, they are painted side by side and the list is gathered again.
DrawList Build(bool inWorld) {
    {
        // The scope has to end before the second gathering: while this object lives, new pictures
        // come back clear.
        PaintingTogether together;
        DrawList list = Gather(inWorld);
        if (!together.PaintAsked()) return list;
    }
    return Gather(inWorld);
}

} // namespace

DrawList BuildScreenDrawList() {
    return Build(false);
}

DrawList BuildWorldDrawList() {
    return Build(true);
}

} // namespace stillpoint
