/*
 * Turns a held finger or mouse into a floating move stick. During play, OnFrame takes the press
 * from the touch path or the mouse path and hands it to _SetIcon, which moves the base and the
 * knob and records whether the press goes on. GetMove then reads the walk back from where those
 * two objects are, and IsPickUp and IsFistOrKnife read the attack button's meaning from which icon
 * is active, so these objects hold state as well as showing it.
 */
#include "level/hud/JoyStickControl.h"

#include <utility>

#include "core/TouchManager.h"
#include "engine/Host.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "level/hud/CameraControl.h"
#include "level/tutorial/GameHelp.h"

namespace stillpoint {
namespace {

/// The share of the screen, from its lower-left corner, in which a touch takes the stick.
constexpr Vec2 kZoneShare{0.4f, 0.7f};

Vec3 PlaceOf(const Object& part) {
    return {part.Get<Widget>()->ScreenPosition(), 0};
}

void MoveTo(Object& part, Vec3 position) {
    part.Get<Widget>()->SetScreenPosition(position);
}

// A held press may leave the zone but not this half: on a screen 1920 pixels wide the zone ends at
// 768, and the stick is kept up to just below 960. An empty pressing gives false.
bool IsOnLeftHalf(const Pressing& pressing) {
    return pressing && pressing->x < std::floor(Host::Get().ScreenSize().x / 2);
}

} // namespace

void JoyStickControl::_Init() {
    if (std::exchange(_IsInit, true)) return;

    instance = this;
    mInitBackgroundPoint = PlaceOf(*BackgroundPoint);
    mWidth = Host::Get().ScreenSize().x * kZoneShare.x;
    mHeight = Host::Get().ScreenSize().y * kZoneShare.y;
    // Zone() reads mWidth and mHeight, so both must be set before this loop. CameraControl must
    // already have its instance.
    for (const Rect& rect : {Zone(), GetButtonRect(*Button1), GetButtonRect(*Button2)}) {
        CameraControl::instance->AddLockRect(rect);
    }
}

Rect JoyStickControl::GetButtonRect(const Button& button) {
    // The size is in design units and the position is taken as the centre: 200 by 100 units at
    // scale 1.5 around (1000, 300) give the corner (850, 225) and a size of 300 by 150.
    const Vec2 size = button.Area().RectSize() * Canvas::Scale();
    const Vec2 corner = button.Area().ScreenPosition() - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

void JoyStickControl::OnFrame() {
    if (!IsPlayRunning() && !GameHelp::IsMoveCardShown()) return _SetIcon(std::nullopt);
    _SetIcon(UsesMouse(mIsPressing, mTouchFingerId) ? GetPressingInfoInEditor() : GetPressingInfoInPhone());
}

Pressing JoyStickControl::GetPressingInfoInPhone() {
    TouchManager& touches = TouchManager::instance;
    if (mIsPressing) {
        const Pressing finger = FollowFinger(mTouchFingerId);
        if (IsOnLeftHalf(finger)) return finger;
        ReleaseFinger(mTouchFingerId);
        return std::nullopt;
    }

    mTouchFingerId = touches.IsTouch(Zone(), true);
    if (mTouchFingerId == kNoFinger) return std::nullopt;
    touches.LockFingerId(mTouchFingerId);
    return touches.GetTouchPosition(mTouchFingerId);
}

Pressing JoyStickControl::GetPressingInfoInEditor() {
    // Marks the press as the mouse's, which makes UsesMouse keep to this path for as long as the
    // press lasts.
    mTouchFingerId = kNoFinger;
    const Pressing mouse = HeldMouse();
    const bool holds = mIsPressing ? IsOnLeftHalf(mouse) : mouse && mouse->x <= mWidth && mouse->y <= mHeight;
    return holds ? mouse : std::nullopt;
}

void JoyStickControl::_SetIcon(Pressing pressing) {
    if (!pressing) {
        // The base goes first, because the knob's place is measured from it.
        MoveTo(*BackgroundPoint, mInitBackgroundPoint);
        SetTouchPointPos(mInitBackgroundPoint);
    } else if (mIsPressing) {
        SetTouchPointPos(*pressing);
    } else {
        MoveTo(*BackgroundPoint, *pressing);
    }
    // Set last, since the branches above need to know whether the previous frame was already
    // pressed.
    mIsPressing = pressing.has_value();
}

void JoyStickControl::SetTouchPointPos(Vec3 position) {
    // With a radius of 100, a finger 250 pixels to the right of the base puts the knob 100 pixels
    // to the right.
    MoveTo(*TouchPoint, MoveTowards(PlaceOf(*BackgroundPoint), position, mRadius));
}

Vec3 JoyStickControl::GetMove() const {
    // Rounding on the way through the interface's units must not pass for a move: that would make time run.
    constexpr float kRoundingError = 0.01f;
    const Vec3 move = PlaceOf(*TouchPoint) - PlaceOf(*BackgroundPoint);
    return mIsPressing && Length(move) > kRoundingError ? move : Vec3(0);
}

void JoyStickControl::SetIcon(JoyStickIcon type) {
    SetIcon(type, type == JoyStickIcon::BULLET);
}

void JoyStickControl::SetIcon(JoyStickIcon type, bool showBulletCount) {
    mBulletIcon->SetActive(type == JoyStickIcon::BULLET);
    mFistIcon->SetActive(type == JoyStickIcon::FIST);
    mPickUpIcon->SetActive(type == JoyStickIcon::PICK_UP);
    mKnifeIcon->SetActive(type == JoyStickIcon::KNIFE);
    mBulletCountIcon->SetActive(showBulletCount);
}

bool JoyStickControl::IsPickUp() const {
    return mPickUpIcon->IsActive();
}

bool JoyStickControl::IsFistOrKnife() const {
    return mFistIcon->IsActive() || mKnifeIcon->IsActive();
}

void JoyStickControl::SetBulletText(const std::string& str) {
    mBulletCountText->Value = str;
}

} // namespace stillpoint
