/*
 * Builds two panels of offers: a choice between boost cards and the trial of a weapon. A boost
 * card contains the pictures of all boosts and both a free button and a price, so it can become
 * any offer by showing some children and hiding others. BuffMenu receives only the cards' buttons,
 * which makes the names of a card's parts the way to reach them; TrialMenu gets its parts through
 * fields.
 */
#include <array>

#include "content/screens/kit/Kit.h"
#include "content/screens/kit/Motion.h"
#include "content/screens/panels/PanelScreens.h"
#include "engine/Format.h"
#include "menus/panels/BuffMenu.h"
#include "menus/panels/TrialMenu.h"
#include "tables/GameData.h"

namespace stillpoint::screens {
namespace {

constexpr int kOfferCards = 2;

/// In the order of Player::Buff.
constexpr std::array<const char*, BuffMenu::kBuffCount> kBuffPictures = {
    "ExtraLife", "RandomWeapon", "PowerfulThrowing", "FasterSpeed", "FasterShoot", "Katana", "ExtraBullets"};

/// The whole card is the button.
Button& AddOfferCard(Object& row, int index) {
    Object& card =
        AddSurface(row, fmt::format("Offer{}", index + 1), Centered({0, 0}, {300, 390}), Surface::Card).Owner();
    // The cards drop in one after the other, at 0.1 and 0.2 seconds.
    card.Add<Entrance>(Entrance::From{.Offset = {0, -40}, .Delay = 0.1f + 0.1f * index});

    Object& icons = AddSurface(card, "Icon", At(anchor::kTop, {0, -96}, {268, 164}), Surface::Well).Owner();
    AddRays(icons, Centered({0, 0}, {164, 164}), kGold.WithAlpha(0.6f));
    // Names count from one: ExtraLife at index 0 becomes "01", ExtraBullets at index 6 "07". All
    // pictures lie on the same spot and none is hidden here. A new buff needs an entry in
    // kBuffPictures too: a shorter list still compiles, but leaves a null pointer that must not be
    // added to a string.
    for (int i = 0; i < BuffMenu::kBuffCount; ++i) {
        AddImage(icons, fmt::format("{:02}", i + 1), Centered({0, 0}, {144, 144}),
                 std::string("Buffs/") + kBuffPictures[i]);
    }
    AddHeadline(AddGroup(card, "Name", At(anchor::kTop, {0, -206}, {268, 40})), "Text", Stretched(), "", 28, kGold);
    AddParagraph(card, "Text", At(anchor::kTop, {0, -256}, {260, 58}), "", 22);

    // The free button and the price share this place, so only one of them should be visible at a
    // time.
    const Placement foot = At(anchor::kBottom, {0, 58}, {220, 72});
    // Only the look of a button: presses go through to the card.
    AddAdButton(card, "Take", foot, "FREE").SetEnabled(false);
    AddCoinLabel(card, "Price", foot);
    AddIcon(card, "Selected", At(anchor::kTopRight, {-30, -30}, {64, 64}), "Icons/Check", kGold);
    Button& button = card.Add<Button>();
    button.PressedScale = 0.96f;
    return button;
}

Object& AddKillCoinNote(Object& showcase) {
    Object& note =
        AddSurface(showcase, "Weapon2KillCoin", At(anchor::kBottom, {0, 4}, {270, 44}), Surface::Pill).Owner();
    AddIcon(note, "Coin", At(anchor::kLeft, {26, 0}, {36, 36}), "Icons/Coin");
    // Read once, while the panel is being built, so the weapon table must hold this key by then;
    // `at` does not supply a default.
    const int coins = GameData::WeaponCoin.at("Weapon2_1");
    AddLabel(note, "Text", Stretched(48, 0, 16, 0), fmt::format("+{} coins for each kill", coins), kSmallSize, kGold);
    return note;
}

} // namespace

void BuildBuffPanel(Object& panel) {
    BuffMenu& menu = panel.Add<BuffMenu>();
    Object& frame = AddWindow(panel, {730, 590}, "CHOOSE A BOOST");
    Object& row = AddGroup(frame, "Offers", At(anchor::kTop, {0, -266}, {640, 390}));
    ListLayout& layout = row.Add<ListLayout>();
    layout.Horizontal = true;
    layout.Spacing = {24, 0};
    // Two cards and the gap take 2 * 300 + 24 = 624 of the row's 640, so a third card needs a
    // wider row and frame. The order in BuffButton is the order from left to right.
    for (int i = 0; i < kOfferCards; ++i) menu.BuffButton.push_back(AddOfferCard(row, i));
    menu.SkipButton = AddButton(frame, "SkipButton", At(anchor::kBottom, {0, 76}, {240, 68}), "Skip", Tone::Plain);
}

void BuildTrialPanel(Object& panel) {
    TrialMenu& menu = panel.Add<TrialMenu>();
    // As large as the buff panel, which it may have to hide.
    Object& frame = AddWindow(panel, {730, 590}, "TRY A WEAPON");
    // AddWindow makes the title, so its text is looked up by path; the names "Title" and "Text"
    // must match those used there.
    menu.TitleText = frame.Find("Title/Text")->Get<Text>();

    Object& showcase = AddSurface(frame, "Showcase", At(anchor::kTop, {0, -206}, {624, 270}), Surface::Well).Owner();
    AddImage(showcase, "Glow", Stretched(), "Kit/Glow", kMist.WithAlpha(0.35f));
    AddRays(showcase, Centered({0, 0}, {270, 270}));
    menu.Icon = AddImage(showcase, "Icon", Centered({0, 6}, {256, 192}), "");
    // Enlarges the picture from 256 by 192 to about 302 by 227. With the lift of 6 and the sway of
    // 5 it still stays inside the hollow, which is 270 high.
    menu.Icon->Owner().SetLocalScale(Vec3(1.18f));
    menu.Icon->Owner().Add<Sway>(Sway::By{.Offset = {0, 5}, .Period = 2.4f});
    menu.Weapon2KillCoin = AddKillCoinNote(showcase);
    menu.NameText = AddHeadline(frame, "NameText", At(anchor::kTop, {0, -388}, {600, 48}), "", kTitleSize, kGold);
    menu.DescText =
        AddParagraph(frame, "DescText", At(anchor::kTop, {0, -432}, {600, 34}), "Yours to use for this level.");

    Object& choices = AddGroup(frame, "Choices", At(anchor::kBottom, {0, 86}, {640, 88}));
    // The layout positions the buttons, so their own placements matter only for the size. Together
    // they take 230 + 24 + 340 = 594 of the 640.
    ListLayout& layout = choices.Add<ListLayout>();
    layout.Horizontal = true;
    layout.Spacing = {24, 0};
    menu.NoButton = AddButton(choices, "NoButton", Centered({0, 0}, {230, 76}), "No thanks", Tone::Plain);
    menu.AdButton = AddAdButton(choices, "AdButton", Centered({0, 0}, {340, 88}), "");
    menu.AdButtonText = CaptionOf(*menu.AdButton);
    menu.AdIcon = menu.AdButton->Owner().Find("Icon")->Get<Image>();
    // In the middle, so that it also sits well without the icon.
    static_cast<Placement&>(menu.AdButtonText->Area()) = Stretched(76, 10, 76, 0);
}

} // namespace stillpoint::screens
