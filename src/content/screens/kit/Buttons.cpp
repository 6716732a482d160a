/*
 * Assembles buttons from a background picture, a caption or icon, and a Button component on the
 * same object as the picture. The tone picks the picture by name and, where there is a caption,
 * its colours. The captioned button is the base: the one with an icon builds it first and then
 * moves the caption aside, and the ad button only fixes the icon.
 */
#include "content/screens/kit/Kit.h"

namespace stillpoint::screens {
namespace {

/// The lip under a button's face takes this much of its height.
constexpr float kLip = 10;

// Completes picture names such as "Kit/ButtonMain" and "Kit/RoundMain", so the words must match
// the pictures.
std::string NameOf(Tone tone) {
    return tone == Tone::Main ? "Main" : tone == Tone::Plain ? "Plain" : "Brass";
}

// A placement without a height of its own, such as a stretched one, counts as 80 high, which gives
// a caption of 32 before the cap.
float HeightOf(const Placement& place) {
    return place.Size.y > 0 ? place.Size.y : kButtonSize.y;
}

} // namespace

Button& AddBareButton(Object& parent, std::string name, const Placement& place) {
    return AddGroup(parent, std::move(name), place).Add<Button>();
}

Button& AddButton(Object& parent, std::string name, const Placement& place, std::string caption, Tone tone) {
    Object& object = AddImage(parent, std::move(name), place, "Kit/Button" + NameOf(tone)).Owner();
    const float size = std::min(std::round(HeightOf(place) * 0.4f), kTitleSize);
    Text& text = AddHeadline(object, "Text", Stretched(20, kLip, 20, 0), std::move(caption), size,
                             tone == Tone::Brass ? Rgb(0x47280A) : kCream);
    text.OutlineColor = tone == Tone::Main ? Rgb(0x8A2822) : kDeepTeal;
    text.OutlineWidth = 2;
    return object.Add<Button>();
}

Button& AddButton(Object& parent, std::string name, const Placement& place, const std::string& icon,
                  std::string caption, Tone tone) {
    Button& button = AddButton(parent, std::move(name), place, std::move(caption), tone);
    const float side = std::min(HeightOf(place) * 0.58f, 56.0f);
    // Raised by half the lip, to sit in the middle of the face and not of the whole picture.
    AddIcon(button.Owner(), "Icon", At(anchor::kLeft, {20 + side / 2, kLip / 2}, Vec2(side)), icon);
    // Assigns only the Placement part of the widget and leaves its other settings alone. At a
    // height of 80 the icon spans 20 to 66.4 and the caption starts at 72.4.
    static_cast<Placement&>(CaptionOf(button).Area()) = Stretched(26 + side, kLip, 22, 0);
    return button;
}

Button& AddAdButton(Object& parent, std::string name, const Placement& place, std::string caption, Tone tone) {
    return AddButton(parent, std::move(name), place, "Icons/Ad", std::move(caption), tone);
}

Button& AddIconButton(Object& parent, std::string name, const Placement& place, const std::string& icon, Tone tone) {
    Object& object = AddImage(parent, std::move(name), place, "Kit/Round" + NameOf(tone)).Owner();
    AddIcon(object, "Icon", {{0.25f, 0.27f}, {0.75f, 0.77f}, anchor::kCenter, {0, 0}, {0, 0}}, icon);
    return object.Add<Button>();
}

// Needs a button that has the child "Text"; icon buttons and bare buttons have none, and nothing
// here checks for that.
Text& CaptionOf(const Button& button) {
    return *button.Owner().Find("Text")->Get<Text>();
}

} // namespace stillpoint::screens
