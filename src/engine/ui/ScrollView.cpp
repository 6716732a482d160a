#include "engine/ui/ScrollView.h"

#include "engine/scene/CopyMap.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Frame.h"

namespace stillpoint {
namespace {

/// The part of a fling's speed that is left after a second.
constexpr float kGlide = 0.1f;
/// The part of the way back into range that is left after a second.
constexpr float kSpring = 0.00001f;
/// Design units beyond the range at which the content follows the finger half as far.
constexpr float kStretch = 25;
/// Design units a second below which a fling stops.
constexpr float kLeastSpeed = 5;

} // namespace

Widget& ScrollView::Viewport() const {
    return *Content->Owner().Parent()->Get<Widget>();
}

void ScrollView::ScrollBy(Vec2 distance) {
    StopMovement();
    Content->Offset += distance * Axes();
    Content->Offset += WayBack();
}

Vec2 ScrollView::WayBack() const {
    const Frame view = Frame::Of(Viewport().Owner());
    const Frame content = Frame::Of(Content->Owner());
    const Vec2 low = view.ToLocal(content.ToCanvas(content.Local.Min())) - view.Local.Min();
    const Vec2 high = view.ToLocal(content.ToCanvas(content.Local.Max())) - view.Local.Max();
    // Content smaller than the viewport rests at its top left.
    const Vec2 back(std::min(std::max(0.0f, -high.x), -low.x), std::max(std::min(0.0f, -low.y), -high.y));
    return back * Axes();
}

void ScrollView::OnPress(Vec2 position) {
    mPointer = position;
    mDragging = true;
    StopMovement();
}

void ScrollView::OnDrag(Vec2 position) {
    const Vec2 moved = (position - mPointer) / Canvas::Scale() * Axes() / (1.0f + glm::abs(WayBack()) / kStretch);
    mPointer = position;
    Content->Offset += moved;
    if (const float seconds = Time::Get().RealDelta(); seconds > 0) mVelocity = Lerp(mVelocity, moved / seconds, 0.6f);
}

void ScrollView::OnRelease(bool /*clicked*/) {
    mDragging = false;
}

void ScrollView::OnFrame() {
    if (mDragging) return;
    const float seconds = Time::Get().RealDelta();
    Content->Offset += mVelocity * seconds;
    mVelocity *= std::pow(kGlide, seconds);
    const Vec2 back = WayBack();
    if (Length(mVelocity) < kLeastSpeed || Length(back) > 1) StopMovement();
    Content->Offset += Length(back) < 1 ? back : back * (1 - std::pow(kSpring, seconds));
}

void ScrollView::Relink(const CopyMap& copies) {
    copies.Redirect(Content);
    mDragging = false;
}

} // namespace stillpoint
