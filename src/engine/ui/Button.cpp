/*
 * Derives the drawn size from the number of pointers holding the button and the time since the
 * last release.
 */
#include "engine/ui/Button.h"

#include "engine/math/Ease.h"
#include "engine/scene/Time.h"

namespace stillpoint {
namespace {

constexpr float kSpringBackSeconds = 0.15f;

} // namespace

float Button::Squeeze() const {
    if (mHold.Pointers > 0) return PressedScale;
    // The initial ReleasedAt of -1 is longer ago than the spring takes, so an untouched button has
    // its full size.
    const auto sinceRelease = static_cast<float>(Time::Get().RealElapsed() - mHold.ReleasedAt);
    return Lerp(PressedScale, 1.0f, Eased(Ease::OutBack, Clamp01(sinceRelease / kSpringBackSeconds)));
}

void Button::OnPress(Vec2 /*position*/) {
    ++mHold.Pointers;
}

void Button::OnRelease(bool clicked) {
    --mHold.Pointers;
    mHold.ReleasedAt = Time::Get().RealElapsed();
    if (clicked) OnClick.Invoke();
}

} // namespace stillpoint
