/*
 * Builds the scenery and controls that the menu screens share out of kit images, buttons and
 * labels. Pictures pass through one helper, which takes an image's own size and multiplies it;
 * pieces made of several pictures multiply the offsets of their parts by the same factor, so the
 * parts stay together at any scale. The corner buttons and the purse share one drop from the top
 * edge and so line up.
 */
#include "content/screens/menus/Pieces.h"

namespace stillpoint::screens {
namespace {

constexpr float kTopBarDrop = 56;
constexpr Vec2 kCornerButtonSize{80, 80};

/// A picture at a multiple of its own size.
Object& AddScaled(Object& parent, std::string name, const std::string& picture, Vec2 center, float scale) {
    // The size starts at zero, and SetNativeSize replaces it, so the multiplication has to come
    // last.
    Image& image = AddImage(parent, std::move(name), Centered(center, {}), picture);
    image.SetNativeSize();
    image.Area().Size *= scale;
    return image.Owner();
}

} // namespace

Object& AddPiece(Object& parent, const std::string& picture, Vec2 foot, float scale, Vec2 from) {
    // The object is named after the last part of the path: "Town/Bench" gives "Bench". Without a
    // slash, rfind returns npos, npos + 1 wraps to 0, and the whole string becomes the name.
    Object& piece = AddScaled(parent, picture.substr(picture.rfind('/') + 1), picture, foot, scale);
    Widget& area = *piece.Get<Widget>();
    area.AnchorMin = area.AnchorMax = from;
    area.Pivot = anchor::kBottom;
    return piece;
}

void AddClockTower(Object& parent, Vec2 foot, float scale, Vec2 from) {
    constexpr Vec2 kDial{-14, 98};
    Object& tower = AddPiece(parent, "Town/ClockTower", foot, scale, from);
    // The tower was enlarged through its size and not its local scale, so its children inherit
    // nothing and need `scale` in both offset and size. The speeds 18 and 1.5 keep the ratio of a
    // real clock, twelve turns of the minute hand to one of the hour hand.
    AddScaled(tower, "MinuteHand", "Town/ClockHand", kDial * scale, scale).Add<Spin>(18.0f);
    Object& hourHand = AddScaled(tower, "HourHand", "Town/ClockHand", kDial * scale, scale * 0.7f);
    hourHand.SetLocalEuler({0, 0, -150});
    hourHand.Add<Spin>(1.5f);
}

Object& AddLogo(Object& parent, std::string name, Vec2 center, float scale) {
    Object& logo = AddScaled(parent, std::move(name), "Menu/Logo", center, scale);
    AddScaled(logo, "Hand", "Menu/LogoHand", Vec2(121, 0) * scale, scale).SetLocalEuler({0, 0, -60});
    return logo;
}

Object& AddLuckyBox(Object& parent, std::string name, Vec2 center, float scale) {
    Object& box = AddGroup(parent, std::move(name), Centered(center, Vec2(300, 340) * scale));
    AddScaled(box, "Body", "Menu/BoxBody", Vec2(0, -52) * scale, scale);
    AddScaled(box, "Lid", "Menu/BoxLid", Vec2(0, 34) * scale, scale);
    return box;
}

void AddSparkle(Object& parent, Vec2 center, float size, float period) {
    Image& sparkle = AddImage(parent, "Sparkle", Centered(center, Vec2(size)), "Menu/Sparkle", kCream);
    sparkle.Owner().Add<Sway>(Sway::By{.Scale = 0.6f, .Degrees = 15, .Period = period});
}

Button& AddReturnButton(Object& page) {
    return AddIconButton(page, "ReturnButton", At(anchor::kTopLeft, {64, -kTopBarDrop}, kCornerButtonSize),
                         "Icons/Back");
}

Button& AddSettingButton(Object& page) {
    return AddIconButton(page, "SettingButton", At(anchor::kTopRight, {-64, -kTopBarDrop}, kCornerButtonSize),
                         "Icons/Gear");
}

Purse AddPurse(Object& page, float inset) {
    constexpr Vec2 kSize{180, 52};
    // A placement gives the centre, hence the half width: at the default inset of 24 the centre
    // lies 24 + 90 = 114 from the right edge.
    const Placement place = At(anchor::kTopRight, {-inset - kSize.x / 2, -kTopBarDrop}, {kSize.x, 64});
    Button& button = AddBareButton(page, "CoinButton", place);
    button.PressedScale = 1;
    return {button, AddCoinLabel(button.Owner(), "Coins", Centered({0, 0}, kSize))};
}

Image& AddButtonMark(Button& button, std::string iconName, const std::string& picture) {
    // The cast assigns only the placement part of the widget and leaves its other settings alone.
    // Equal side margins of 70 keep the caption in the middle and clear of the icon, which ends at
    // 43 + 23 = 66.
    static_cast<Placement&>(CaptionOf(button).Area()) = Stretched(70, 10, 70, 0);
    return AddIcon(button.Owner(), std::move(iconName), At(anchor::kLeft, {43, 5}, {46, 46}), picture);
}

} // namespace stillpoint::screens
