/*
 * Builds the touch controls and hands their parts to the JoyStickControl that works with them.
 * AddControls creates that component first, since both helpers hang their objects under its owner
 * and fill in its fields.
 */
#include "content/screens/kit/Kit.h"
#include "content/screens/level/LevelParts.h"
#include "level/hud/JoyStickControl.h"

namespace stillpoint::screens {
namespace {

/// Design units that the knob can leave the base's middle.
constexpr float kKnobTravel = 70;

/// Lets the knob on the tutorial's copy of the stick move with the real one.
class KnobTwin : public Copyable<KnobTwin, WidgetPart> {
public:
    explicit KnobTwin(Widget& real) : mReal(real) {}

    void OnFrame() override {
        if (mReal) Area().Offset = mReal->Offset;
    }

private:
    Ref<Widget> mReal;
};

void AddStick(JoyStickControl& stick) {
    Object& base =
        AddImage(stick.Owner(), "Stick", At(anchor::kBottomLeft, {136, 136}, Vec2(kStickSize)), "Hud/StickBase")
            .Owner();
    stick.BackgroundPoint = base;
    stick.TouchPoint = AddImage(base, "Knob", Centered({0, 0}, {88, 88}), "Hud/StickKnob").Owner();
    // The real knob follows its own widget, which changes nothing. A copy of it still refers to
    // this widget and so moves along.
    stick.TouchPoint->Add<KnobTwin>(*stick.TouchPoint->Get<Widget>());
    // Taken once, while building: at a canvas scale of 2 the reach is 140.
    stick.mRadius = kKnobTravel * Canvas::Scale();
}

void AddAttackButton(JoyStickControl& stick) {
    const Placement place = At(anchor::kBottomRight, {-118, 134}, Vec2(kAttackButtonSize));
    stick.Button1 = AddIconButton(stick.Owner(), "AttackButton", place, "Hud/Fist", Tone::Main);
    Object& button = stick.Button1->Owner();
    stick.mFistIcon = button.Find("Icon");
    // Copied from the fist, so that the other icons sit in the very same spot. This needs the
    // button to have a child named "Icon".
    const Placement icon = *stick.mFistIcon->Get<Widget>();
    stick.mBulletIcon = Hidden(AddIcon(button, "BulletIcon", icon, "Hud/Bullets"));
    stick.mPickUpIcon = Hidden(AddIcon(button, "PickUpIcon", icon, "Hud/Hand"));
    stick.mKnifeIcon = Hidden(AddIcon(button, "KnifeIcon", icon, "Hud/Knife"));
    stick.Button1Lock = Hidden(AddImage(button, "Lock", Stretched(), "Hud/AttackLock"));

    Image& count = AddSurface(button, "BulletCount", At(anchor::kBottom, {0, -14}, {124, 44}), Surface::Pill);
    stick.mBulletCountText = AddLabel(count.Owner(), "Text", Stretched(14, 0, 14, 0), "");
    // Hides the pill together with its label, so one switch shows both.
    stick.mBulletCountIcon = Hidden(count);
}

} // namespace

void AddControls(Object& parent) {
    JoyStickControl& stick = AddGroup(parent, "JoyStickControl").Add<JoyStickControl>();
    AddStick(stick);
    AddAttackButton(stick);
    // Its middle lies about 153 units from the attack button's. With radii of 54 and 78, that
    // leaves some 21 units between the two.
    stick.Button2 = AddIconButton(stick.Owner(), "ThrowButton",
                                  At(anchor::kBottomRight, {-88, 284}, Vec2(kThrowButtonSize)), "Hud/Throw");
}

} // namespace stillpoint::screens
