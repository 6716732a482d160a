#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/scene/Object.h"
#include "level/hud/JoyStickIcon.h"
#include "level/hud/Pressing.h"

namespace stillpoint {

class Button;
class Text;

/// The floating move stick, and the owner of the attack and throw buttons. The HUD hides this component's whole object.
class JoyStickControl : public Component {
public:
    static inline Ref<JoyStickControl> instance;

    void OnStart() override { _Init(); }
    void OnFrame() override;

    /// From the base to the knob, in pixels; zero while the stick is not held.
    Vec3 GetMove() const;
    bool IsPressing() const { return mIsPressing; }
    int GetTouchFingerId() const { return mTouchFingerId; }

    /// The ammunition count shows with the bullet icon only.
    void SetIcon(JoyStickIcon type);
    void SetIcon(JoyStickIcon type, bool showBulletCount);
    bool IsPickUp() const;
    bool IsFistOrKnife() const;
    void SetBulletText(const std::string& str);

    // Set by the scene

    /// The knob. As a child of the base it comes along in the frame in which a press begins.
    Ref<Object> TouchPoint;
    /// The base.
    Ref<Object> BackgroundPoint;
    /// Attack or pick up.
    Ref<Button> Button1;
    /// Throw.
    Ref<Button> Button2;
    /// How far the knob may leave the base, in screen pixels.
    float mRadius = 0;
    Ref<Object> mBulletIcon;
    Ref<Object> mFistIcon;
    Ref<Object> mPickUpIcon;
    Ref<Object> mKnifeIcon;
    /// The frame of the ammunition count.
    Ref<Object> mBulletCountIcon;
    /// Covers Button1 while no attack is possible.
    Ref<Object> Button1Lock;
    Ref<Text> mBulletCountText;

private:
    void _Init();
    Rect Zone() const { return {0, 0, mWidth, mHeight}; }
    static Rect GetButtonRect(const Button& button);
    Pressing GetPressingInfoInPhone();
    Pressing GetPressingInfoInEditor();
    /// Moves the base and the knob.
    void _SetIcon(Pressing pressing);
    void SetTouchPointPos(Vec3 position);

    bool mIsPressing = false;
    Vec3 mInitBackgroundPoint{0};
    int mTouchFingerId = kNoFinger;
    float mWidth = 0;
    float mHeight = 0;
    bool _IsInit = false;
};

} // namespace stillpoint
