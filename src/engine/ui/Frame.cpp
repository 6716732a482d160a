/*
 * Works out where widgets lie, as a rectangle about a pivot plus an origin and two axes into
 * canvas space. Screen canvases map design units to pixels, while world canvases keep their own
 * units, centred on the origin. Child takes one step down the tree, and Of climbs to the canvas
 * and applies these steps, running layouts first because they change the widgets it reads.
 */
#include "engine/ui/Frame.h"

#include "engine/Host.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace stillpoint {
namespace {

Frame ScreenFrame() {
    const float scale = Canvas::Scale();
    const Vec2 size = Host::Get().ScreenSize() / scale;
    return {{0, 0, size.x, size.y}, Vec2(0), {scale, 0}, {0, scale}};
}

float Determinant(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

// Only the height counts, so a wider window shows more design units across.
float Canvas::Scale() {
    return Host::Get().ScreenSize().y / kDesignSize.y;
}

Frame Frame::Of(const Canvas& canvas) {
    const Vec2 size = canvas.WorldSize;
    return canvas.InWorld ? Frame{{-size.x / 2, -size.y / 2, size.x, size.y}} : ScreenFrame();
}

Frame Frame::Of(const Object& object) {
    if (const Canvas* canvas = object.Get<Canvas>()) return Of(*canvas);
    const Object* parent = object.Parent();
    if (parent) ArrangeChildren(*parent);
    ArrangeChildren(object);
    return (parent ? Of(*parent) : ScreenFrame()).Child(object, object.Get<Widget>());
}

// Anchors are fractions of the parent's rectangle. In a parent of {0, 0, 200, 100}, a widget of 40
// by 20 with anchors and pivot at 0.5 and an offset of (10, 0) has its pivot at (110, 50) and
// Local {-20, -10, 40, 20}.
Frame Frame::Child(const Object& child, const Widget* widget) const {
    const Placement place = widget ? Placement(*widget) : Stretched();
    const Vec2 span = (place.AnchorMax - place.AnchorMin) * Local.Size();
    const Vec2 size = span + place.Size;
    const Vec2 pivot = Local.Min() + place.AnchorMin * Local.Size() + span * place.Pivot + place.Offset;
    const Vec2 right(child.LocalRotation() * kRight * child.LocalScale().x);
    const Vec2 up(child.LocalRotation() * kUp * child.LocalScale().y);
    return {{-size.x * place.Pivot.x, -size.y * place.Pivot.y, size.x, size.y},
            ToCanvas(pivot + Vec2(child.LocalPosition())),
            XAxis * right.x + YAxis * right.y,
            XAxis * up.x + YAxis * up.y};
}

Vec2 Frame::ToLocal(Vec2 point) const {
    const float area = Determinant(XAxis, YAxis);
    if (area == 0) return Vec2(0);
    return Vec2(Determinant(point - Origin, YAxis), Determinant(XAxis, point - Origin)) / area;
}

bool Frame::Contains(Vec2 point) const {
    const Vec2 local = ToLocal(point);
    // The bottom edge counts too, or a backdrop would let the screen's lowest row through.
    return Determinant(XAxis, YAxis) != 0 && glm::clamp(local, Local.Min(), Local.Max()) == local;
}

Rect Frame::Bounds() const {
    // The box round a turned rectangle: a square of 100 turned by 45 degrees gives 70.7 + 70.7,
    // about 141, each way.
    const Vec2 size = glm::abs(XAxis * Local.Width) + glm::abs(YAxis * Local.Height);
    const Vec2 corner = ToCanvas(Local.Center()) - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

Frame Frame::Scaled(float factor) const {
    // Moving the origin by the centre's share of the change keeps the middle in place.
    return {Local, ToCanvas(Local.Center() * (1 - factor)), XAxis * factor, YAxis * factor};
}

std::vector<Canvas*> CanvasesInOrder() {
    std::vector<Canvas*> canvases = Scene::Get().Running<Canvas>();
    std::ranges::stable_sort(canvases, {}, &Canvas::SortOrder);
    return canvases;
}

bool IsShownChild(const Object& child) {
    // A child with its own Canvas is left out, as it is a root of its own in CanvasesInOrder.
    return child.IsActive() && !child.Get<Canvas>();
}

void ArrangeChildren(const Object& object) {
    if (const ChildLayout* layout = object.Get<ChildLayout>(); layout && layout->IsEnabled()) layout->Arrange();
}

} // namespace stillpoint
