#include "content/screens/kit/Motion.h"

#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace stillpoint::screens {

void SetOpacity(Object& widget, float opacity) {
    widget.Get<Widget>()->Opacity = opacity;
}

void Entrance::OnAttach() {
    // No frame steps run under a cover, so there it must be whole from the start.
    const Canvas* canvas = Owner().GetInParents<Canvas>();
    if (canvas && canvas->IsCover) mElapsed = mFrom.Delay + mFrom.Seconds;
    Show();
}

void Entrance::OnDisable() {
    mElapsed = 0;
    Show();
}

void Entrance::OnFrame() {
    if (mElapsed >= mFrom.Delay + mFrom.Seconds) return;
    mElapsed += Time::Get().RealDelta();
    Show();
}

void Entrance::Show() {
    const float progress = Clamp01((mElapsed - mFrom.Delay) / mFrom.Seconds);
    const float eased = Eased(mFrom.Curve, progress);
    Owner().SetLocalPosition(Vec3(mFrom.Offset * (1 - eased), 0));
    Owner().SetLocalScale(Vec3(Lerp(mFrom.Scale, 1.0f, eased)));
    Area().Opacity = Clamp01(progress * 2);
}

namespace {

/// How far from its middle a widget's edge lies, in pixels; 0 for one without an area.
float RimPixels(const Object& widget) {
    const Widget* area = widget.Get<Widget>();
    return area ? 0.5f * std::max(area->Size.x, area->Size.y) * Canvas::Scale() : 0;
}

/// The value nearest `exact` among whole numbers of `step`, or `exact` itself without a step.
float Stepped(float exact, float step) {
    return step > 0 ? std::round(exact / step) * step : exact;
}

} // namespace

void Spin::OnFrame() {
    mTurned = std::fmod(mTurned + mSpeed * Time::Get().RealDelta(), 360.0f);
    const float rimPixels = RimPixels(Owner());
    const float shown = Stepped(mTurned, rimPixels >= 1 ? Degrees(1 / rimPixels) : 0);
    if (shown == mShown) return;
    Owner().Rotate({0, 0, mShown - shown});
    mShown = shown;
}

void Sway::OnFrame() {
    mPhase = std::fmod(mPhase + Time::Get().RealDelta() / mBy.Period, 1.0f);
    const float swing = std::sin(mPhase * 2 * kPi);
    const float pixel = 1 / Canvas::Scale();
    const float rimPixels = RimPixels(Owner());
    if (mBy.Offset != Vec2(0)) {
        const Vec2 offset = mBy.Offset * swing;
        Owner().SetLocalPosition({Stepped(offset.x, pixel), Stepped(offset.y, pixel), 0});
    }
    if (mBy.Scale != 0) Owner().SetLocalScale(Vec3(1 + Stepped(mBy.Scale * swing, rimPixels >= 1 ? 1 / rimPixels : 0)));
    if (mBy.Degrees != 0) {
        Owner().SetLocalEuler({0, 0, Stepped(mBy.Degrees * swing, rimPixels >= 1 ? Degrees(1 / rimPixels) : 0)});
    }
}

} // namespace stillpoint::screens
