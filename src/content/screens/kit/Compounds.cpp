/*
 * Combines the plain parts into working controls and windows. Each function lays out the children
 * and then hands the control the ones it drives, such as the slider's bar or the field's label,
 * hint and caret. AddWindow puts the backdrop in before the frame, so that the frame lies over it,
 * and each of them gets an Entrance of its own.
 */
#include "content/screens/kit/Kit.h"
#include "content/screens/kit/Motion.h"

namespace stillpoint::screens {

Text& AddCoinLabel(Object& parent, std::string name, const Placement& place) {
    Object& pill = AddSurface(parent, std::move(name), place, Surface::Pill).Owner();
    // Everything is sized from the height, so the placement must give one. At 52 the coin is 62.4
    // across and stands out about 7.5 to the left of the pill, and the amount starts at about 56,
    // just past the coin.
    const float side = place.Size.y * 1.2f;
    AddIcon(pill, "Icon", At(anchor::kLeft, {side * 0.38f, 0}, Vec2(side)), "Icons/Coin");
    return AddLabel(pill, "Text", Stretched(side * 0.9f, 0, 20, 0), "0", std::round(place.Size.y * 0.56f));
}

Slider& AddProgressBar(Object& parent, std::string name, const Placement& place) {
    Object& track = AddImage(parent, std::move(name), place, "Kit/BarTrack").Owner();
    Slider& slider = track.Add<Slider>();
    slider.Bar = AddImage(track, "Fill", Stretched(6), "Kit/BarFill");
    slider.SetValue(0);
    return slider;
}

InputField& AddInputField(Object& parent, std::string name, const Placement& place, std::string placeholder) {
    Object& well = AddSurface(parent, std::move(name), place, Surface::Well).Owner();
    // Shared by the hint and the typed text, so that both begin at the same spot.
    const Placement inside = Stretched(20, 4, 24, 4);
    Text& hint = AddLabel(well, "Placeholder", inside, std::move(placeholder), kBodySize, kMist.WithAlpha(0.5f));
    Text& label = AddLabel(well, "Text", inside, "");
    hint.Style.Bold = false;
    hint.Style.Horizontal = label.Style.Horizontal = Align::Start;

    InputField& field = well.Add<InputField>();
    field.Label = label;
    field.Placeholder = hint.Owner();
    // A child of the label, so its position is measured from the label's left edge. It starts out
    // hidden.
    field.Caret = AddFill(label.Owner(), "Caret", At(anchor::kLeft, {0, 0}, {3, 30}), kGold).Area();
    field.Caret->Owner().SetActive(false);
    return field;
}

ScrollView& AddScrollView(Object& parent, std::string name, const Placement& place) {
    Object& object = AddGroup(parent, std::move(name), place);
    Object& viewport = AddGroup(object, "Viewport");
    // The clipping sits on the viewport, between the view and the content, so that the content can
    // be longer than what is shown.
    viewport.Get<Widget>()->ClipsChildren = true;
    ScrollView& view = object.Add<ScrollView>();
    view.Content = AddGroup(viewport, "Content", {anchor::kTopLeft, anchor::kTopRight, anchor::kTop, {0, 0}, {0, 0}})
                       .Get<Widget>();
    return view;
}

Image& AddBackdrop(Object& parent, float darkness) {
    Image& backdrop = AddFill(parent, "Backdrop", Stretched(), Rgb(0x04161B, darkness));
    backdrop.Area().BlocksTouches = true;
    // With no offset or scale given, just the opacity changes. It rises at twice the pace of the
    // progress, so the backdrop is fully dark after 0.2 of the 0.4 seconds.
    backdrop.Owner().Add<Entrance>(Entrance::From{.Seconds = 0.4f});
    return backdrop;
}

Object& AddWindow(Object& parent, Vec2 size, std::string title) {
    AddBackdrop(parent);
    Object& frame = AddSurface(parent, "Frame", Centered({0, -12}, size), Surface::Panel).Owner();
    frame.Add<Entrance>(Entrance::From{.Scale = 0.8f});
    if (!title.empty()) {
        // The ribbon leaves 90 free on each side within its limits: a window 600 wide gets 420,
        // one 480 wide gets the least, 340, and one 800 wide the most, 520.
        const float width = std::clamp(size.x - 180, 340.0f, 520.0f);
        AddRibbon(frame, "Title", At(anchor::kTop, {0, -14}, {width, 84}), std::move(title));
    }
    return frame;
}

Button& AddCloseButton(Object& frame, std::string name) {
    // The centre lies 22 in and 20 down from the corner, so a button of 76 overhangs the frame by
    // 16 at the side and 18 at the top.
    return AddIconButton(frame, std::move(name), At(anchor::kTopRight, {-22, -20}, {76, 76}), "Icons/Close");
}

} // namespace stillpoint::screens
