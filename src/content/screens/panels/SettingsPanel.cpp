/*
 * Builds the settings panel, which is also a level's pause panel, and the template for one row of
 * its country list. Four rows hang from the top of the frame, and a helper for each kind of
 * control fills the right side of a row and stores the parts in the SettingMenu. In a level the
 * frame is 96 taller and ends with a quit and a resume button; elsewhere a close button takes
 * their place.
 */
#include "content/screens/kit/Kit.h"
#include "content/screens/kit/Motion.h"
#include "content/screens/panels/PanelScreens.h"
#include "menus/panels/CountryItem.h"
#include "menus/panels/SettingMenu.h"

namespace stillpoint::screens {
namespace {

constexpr float kWidth = 680;
constexpr float kRowPitch = 84;
constexpr int kLongestName = 20;
constexpr Vec2 kFlagSize{54, 36};

/// Row `index` from the top, with an icon and a caption on its left.
Object& AddRow(Object& frame, int index, const char* icon, const char* caption) {
    // Row centres lie 84 apart, starting 108 below the frame's top. Row 3 is at -108 - 252 = -360
    // and ends at 396, within the shorter frame of 444.
    Object& row = AddGroup(frame, caption, At(anchor::kTop, {0, -108 - index * kRowPitch}, {kWidth - 110, 72}));
    AddIcon(row, "Icon", At(anchor::kLeft, {24, 0}, {44, 44}), icon);
    AddLabel(row, "Caption", At(anchor::kLeft, {136, 0}, {150, 44}), caption, 28).Style.Horizontal = Align::Start;
    if (index > 0) {
        // Rows are 72 high at a pitch of 84, which leaves gaps of 12; 6 above the row's top edge
        // is the middle of the gap.
        AddImage(row, "Rule", At(anchor::kTop, {0, 6}, {kWidth - 80, 3}), "Kit/Rule", Color().WithAlpha(0.3f));
    }
    return row;
}

// Hands back the two pictures through `on` and `off`. They cover the same area and both are left
// active, so one has to be hidden for the switch to read properly. The wide text margin is on the
// right for ON and on the left for OFF.
Button& AddSwitch(Object& row, std::string name, Ref<Object>& on, Ref<Object>& off) {
    Button& button = AddBareButton(row, std::move(name), At(anchor::kRight, {-70, 0}, {140, 64}));
    on = AddImage(button.Owner(), "On", Stretched(), "Panels/SwitchOn").Owner();
    AddLabel(*on, "Text", Stretched(14, 0, 64, 0), "ON", 24);
    off = AddImage(button.Owner(), "Off", Stretched(), "Panels/SwitchOff").Owner();
    AddLabel(*off, "Text", Stretched(64, 0, 14, 0), "OFF", 24, kMist);
    return button;
}

void AddName(SettingMenu& menu, Object& row) {
    // Measured from the row's right edge, the field spans 360 to 76 and the button 68 to 0.
    // Together they are as wide as the country field below.
    menu.NameInputField = AddInputField(row, "NameInputField", At(anchor::kRight, {-218, 0}, {284, 64}), "Your name");
    menu.NameInputField->CharacterLimit = kLongestName;
    menu.NameButton = AddIconButton(row, "NameButton", At(anchor::kRight, {-34, 0}, {68, 68}), "Icons/Check");
}

void AddCountry(SettingMenu& menu, Object& row) {
    Object& field = AddSurface(row, "CountryButton", At(anchor::kRight, {-180, 0}, {360, 68}), Surface::Card).Owner();
    menu.CountryButton = field.Add<Button>();
    menu.CountryButton->PressedScale = 0.97f;
    menu.CountryImage = AddImage(field, "Flag", At(anchor::kLeft, {46, 4}, kFlagSize), "");
    menu.CountryText = AddLabel(field, "Text", Stretched(86, 8, 60, 0), "");
    menu.CountryText->Style.Horizontal = Align::Start;
    AddIcon(field, "Icon", At(anchor::kRight, {-36, 4}, {34, 34}), "Icons/Down");
}

/// It opens upward, over the other rows, and leaves the button that closes it free.
void AddCountryList(SettingMenu& menu, Object& row) {
    // The lower edge lies at 139 - 141 = -2 from the row's top, exactly on the top edge of the 68
    // high country button. The list shares the button's centre line and is 6 wider on each side.
    const Placement above = At(anchor::kTopRight, {-180, 139}, {372, 282});
    Image& list = AddSurface(row, "CountryList", above, Surface::BrightCard);
    // Without this, presses on the list could reach the controls it covers, such as the name
    // field.
    list.Area().BlocksTouches = true;
    list.Owner().Add<Entrance>(Entrance::From{.Offset = {0, -24}, .Seconds = 0.18f, .Curve = Ease::Out});
    AddSurface(list.Owner(), "Well", Stretched(6, 11, 6, 6), Surface::Well);
    ScrollView& view = AddScrollView(list.Owner(), "Scroll View", Stretched(10, 16, 10, 10));
    ListLayout& rows = view.Content->Owner().Add<ListLayout>();
    rows.FitsChildren = true;
    rows.Spacing = {0, 4};
    rows.Padding = {0, 5};
    menu.CountryScrollView = Hidden(list);
    menu.CountryScrollViewContent = view.Content->Owner();
}

} // namespace

void BuildSettingsPanel(Object& panel, bool inLevel) {
    SettingMenu& menu = panel.Add<SettingMenu>();
    // Holds both the frame and the shield, so that they move as one.
    Object& view = AddGroup(panel, "View");
    Object& frame = AddWindow(view, {kWidth, inLevel ? 540 : 444}, inLevel ? "PAUSED" : "SETTINGS");
    menu.Music = AddSwitch(AddRow(frame, 0, "Icons/Music", "Sound"), "Music", menu.MusicOn, menu.MusicOff);
    menu.Shock = AddSwitch(AddRow(frame, 1, "Icons/Vibrate", "Vibration"), "Shock", menu.ShockOn, menu.ShockOff);
    AddName(menu, AddRow(frame, 2, "Icons/Person", "Name"));
    Object& country = AddRow(frame, 3, "Icons/Flag", "Country");
    AddCountry(menu, country);
    // The list is a child of the last row and so is drawn over the rows above it. If the country
    // row came earlier, later rows would cover the list.
    AddCountryList(menu, country);
    if (!inLevel) {
        // QuitGame is left unset on this path and no shield is made, so code that uses either must
        // allow for a panel without them.
        menu.Close = AddCloseButton(frame);
        return;
    }

    menu.QuitGame =
        AddButton(frame, "QuitGame", At(anchor::kBottom, {-175, 84}, {220, 76}), "Icons/Home", "QUIT", Tone::Plain);
    menu.Close =
        AddButton(frame, "CloseButton", At(anchor::kBottom, {125, 84}, {320, 84}), "Icons/Play", "RESUME", Tone::Main);
    // Shown while the panel slides away, so that it cannot be closed twice.
    Widget& shield = *AddGroup(view, "Shield").Get<Widget>();
    shield.BlocksTouches = true;
    Hidden(shield);
}

void BuildCountryRow(Object& root) {
    // The root has to come without a Widget, as it gets one here. At 340 the row fits the list's
    // scroll view, which is 372 - 20 = 352 wide.
    root.Add<Widget>(Centered({0, 0}, {340, 66}));
    CountryItem& item = root.Add<CountryItem>();
    item.CountryButton = root.Add<Button>();
    item.CountryButton->PressedScale = 0.97f;
    AddSurface(root, "Card", Stretched(), Surface::Card);
    item.CountryImage = AddImage(root, "Flag", At(anchor::kLeft, {44, 4}, kFlagSize), "");
    item.CountryText = AddLabel(root, "Text", Stretched(84, 8, 56, 0), "", 24);
    item.CountryText->Style.Horizontal = Align::Start;
    item.SelectedObject =
        AddIcon(root, "Selected", At(anchor::kRight, {-34, 4}, {38, 38}), "Icons/Check", kGold).Owner();
}

} // namespace stillpoint::screens
