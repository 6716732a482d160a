/*
 * Builds the interface's basic widgets under a parent object, each helper on top of a simpler one.
 * Pictures grow from AddGroup through AddFill and AddImage, and texts from AddGroup through
 * AddLabel, so a change to a lower step reaches all that stand on it. Except for the divider, the
 * helpers return the new part, and callers adjust its fields afterwards to override the defaults
 * set here.
 */
#include "content/screens/kit/Kit.h"
#include "content/screens/kit/Motion.h"
#include "engine/FaultLines.h"
#include "engine/Log.h"

namespace stillpoint::screens {
namespace {

const char* PictureOf(Surface surface) {
    switch (surface) {
        case Surface::Panel: return "Kit/Panel";
        case Surface::Well: return "Kit/Well";
        case Surface::Card: return "Kit/Card";
        case Surface::BrightCard: return "Kit/BrightCard";
        case Surface::Pill: break;
    }
    return "Kit/Pill";
}

} // namespace

Object& AddGroup(Object& parent, std::string name, const Placement& place) {
    Object& group = parent.AddChild(std::move(name));
    group.Add<Widget>(place);
    return group;
}

Image& AddFill(Object& parent, std::string name, const Placement& place, Color color) {
    Image& image = AddGroup(parent, std::move(name), place).Add<Image>();
    image.Tint = color;
    return image;
}

Image& AddImage(Object& parent, std::string name, const Placement& place, const std::string& picture, Color tint) {
    Image& image = AddFill(parent, std::move(name), place, tint);
    image.Source = LoadPicture(picture);
    // An empty name asks for a plain tinted fill and is not logged. A named picture that fails to
    // load is, and the image stays in place without it.
    if (!image.Source && !picture.empty()) Log(faults::kMissingPicture, picture);
    return image;
}

Image& AddIcon(Object& parent, std::string name, const Placement& place, const std::string& picture, Color tint) {
    Image& image = AddImage(parent, std::move(name), place, picture, tint);
    image.KeepsAspect = true;
    return image;
}

// Returns the object it has just switched off, so that building, hiding and storing a part fit in
// one statement.
Object& Hidden(const Component& part) {
    part.Owner().SetActive(false);
    return part.Owner();
}

Text& AddLabel(Object& parent, std::string name, const Placement& place, std::string text, float size, Color color) {
    Text& label = AddGroup(parent, std::move(name), place).Add<Text>();
    label.Value = std::move(text);
    label.Tint = color;
    // Replaces the whole style, so alignment and wrapping have to be set after this call.
    label.Style = {.FontSize = size, .Bold = true};
    label.OutlineColor = kInk.WithAlpha(0.6f);
    // Grows with the font: size 28 drops the shadow by 2 units.
    label.ShadowOffset = {0, -size / 14};
    return label;
}

Text& AddHeadline(Object& parent, std::string name, const Placement& place, std::string text, float size, Color color) {
    Text& label = AddLabel(parent, std::move(name), place, std::move(text), size, color);
    label.OutlineColor = kInk;
    // Size 20 gives a width of 2, size 40 a width of 3.
    label.OutlineWidth = 1 + size / 20;
    return label;
}

Text& AddParagraph(Object& parent, std::string name, const Placement& place, std::string text, float size,
                   Color color) {
    Text& label = AddLabel(parent, std::move(name), place, std::move(text), size, color);
    label.Style.Bold = false;
    label.Style.Wraps = true;
    return label;
}

Image& AddSurface(Object& parent, std::string name, const Placement& place, Surface surface) {
    return AddImage(parent, std::move(name), place, PictureOf(surface));
}

Text& AddRibbon(Object& parent, std::string name, const Placement& place, std::string title) {
    Object& ribbon = AddImage(parent, std::move(name), place, "Kit/Ribbon").Owner();
    // The measures below fit a ribbon 84 high. At 42 the text shrinks to 18 and the upper and
    // lower margins halve, while the side margins stay. A place without a positive height counts
    // as full size.
    const float height = place.Size.y > 0 ? place.Size.y / 84 : 1;
    const Placement cloth = Stretched(68, 24 * height, 68, 9 * height);
    Text& text = AddHeadline(ribbon, "Text", cloth, std::move(title), 36 * height);
    text.OutlineColor = Rgb(0x7A2420);
    return text;
}

void AddDivider(Object& parent, const Placement& place) {
    Object& divider = AddGroup(parent, "Divider", place);
    // Anchored to both sides with no width of its own, so the rule is as wide as the divider.
    AddImage(divider, "Rule", {anchor::kLeft, anchor::kRight, anchor::kCenter, {0, 0}, {0, 4}}, "Kit/Rule");
    AddImage(divider, "Cog", Centered({0, 0}, {24, 24}), "Kit/Cog");
}

Image& AddRays(Object& parent, const Placement& place, Color tint) {
    Image& rays = AddImage(parent, "Rays", place, "Kit/Rays", tint);
    rays.Owner().Add<Spin>(14.0f);
    return rays;
}

Image& AddCog(Object& parent, const Placement& place, float degreesPerSecond, Color tint) {
    Image& cog = AddImage(parent, "Cog", place, "Kit/Cog", tint);
    cog.Owner().Add<Spin>(degreesPerSecond);
    return cog;
}

} // namespace stillpoint::screens
