/*
 * Builds four menu windows: coins won, a new weapon, a locked item and the weapon upgrade. Each
 * builder puts the window component on the root, lays out a frame under it and hands the component
 * references to the texts, pictures and buttons of that frame. What has to follow a text later,
 * such as the coin beside a price or the full steps of a weapon at its best, is tied to the text's
 * value by a condition. The wording of such texts is therefore part of the logic: "MAX" is
 * compared letter by letter in two places.
 */
#include "content/screens/menus/MenuScreens.h"
#include "content/screens/menus/WindowRoot.h"
#include "menus/windows/RewardCoin.h"
#include "menus/windows/UnlockItemTip.h"
#include "menus/windows/UnlockWeapon.h"
#include "menus/windows/WeaponUpgrade.h"

namespace stillpoint::screens {
namespace {

/// The windows that present one thing: a showcase, two lines of text and a button.
constexpr Vec2 kPrizeWindow{560, 580};
// Offsets run from the middle of the named edge to the middle of the element. In a window 580 high
// the note ends 424 below the top, which is 156 above the bottom, and the button reaches up to
// 128, so 28 units stay between them.
const Placement kPrizeShowcase = At(anchor::kTop, {0, -186}, {400, 232});
const Placement kPrizeHeading = At(anchor::kTop, {0, -342}, {470, 56});
const Placement kPrizeNote = At(anchor::kTop, {0, -402}, {470, 44});
const Placement kPrizeButton = At(anchor::kBottom, {0, 84}, {330, 88});

/// A main button's red outline looks like a fault on the grey picture of a weapon at its best.
class MaxCaption : public Component {
public:
    // Takes the outline's colour now, to put it back later, so this has to be added after the
    // button has styled its caption.
    explicit MaxCaption(Text& caption) : mCaption(caption), mOutline(caption.OutlineColor) {}

    // Sets the colour anew in each frame, so a change made to the outline elsewhere does not last.
    void OnFrame() override { mCaption->OutlineColor = mCaption->Value == "MAX" ? kInk : mOutline; }

private:
    Ref<Text> mCaption;
    Color mOutline;
};

// Follows the path without a check, so it needs a frame from AddWindow, whose title goes by these
// names.
Text& TitleOf(Object& frame) {
    return *frame.Find("Title/Text")->Get<Text>();
}

// Adds the same picture to both lists in each step, so one index picks a matching pair. All three
// pairs lie on the same two spots, left and right of the description, and would cover one another
// if shown together.
void AddUpgradeKinds(Object& details, WeaponUpgrade& window) {
    for (const char* picture : {"Menu/MarkSpeed", "Menu/MarkBullets", "Menu/MarkThrow"}) {
        window.LeftIcons.emplace_back(AddIcon(details, "LeftIcon", Centered({-176, 16}, {48, 48}), picture).Owner());
        window.RightIcons.emplace_back(AddIcon(details, "RightIcon", Centered({176, 16}, {48, 48}), picture).Owner());
    }
}

/// Four steps, and a star for the fifth, which raises the grade. Once the weapon is at its best, they stand full.
Object& AddUpgradeSteps(Object& details, WeaponUpgrade& window) {
    Object& track = AddSurface(details, "Steps", Centered({0, -76}, {410, 72}), Surface::Well).Owner();
    window.LevelText = AddHeadline(track, "Level", At(anchor::kLeft, {56, 0}, {88, 48}), "", 34, kGold);
    // Counted from the track's left edge, the centres lie at 138, 196, 254 and 312. At a width of
    // 54 that leaves 4 units between steps, and the last one ends at 339, short of the star, which
    // begins at 350.
    const auto stepAt = [](int i) { return At(anchor::kLeft, {138 + 58.0f * i, 0}, {54, 32}); };
    for (int i = 0; i < 4; ++i) {
        Object& step = AddImage(track, "Step", stepAt(i), "Kit/BarTrack").Owner();
        Object& glow = AddImage(step, "Latest", Stretched(-18), "Kit/Glow", kGold).Owner();
        glow.Add<Entrance>(Entrance::From{.Scale = 2.2f, .Seconds = 0.4f, .Curve = Ease::Out});
        // Both lists grow once per step, so an index means the same step in each. The glow is made
        // before the fill, to shine from behind it.
        window.ScheduleImage2.emplace_back(glow);
        window.ScheduleImage1.emplace_back(AddImage(step, "Taken", Stretched(6), "Kit/BarFill").Owner());
    }
    // A second set of fills in the same places, apart from the window's lists, so that the full
    // look does not depend on which steps those show.
    Object& full = AddGroup(track, "Full");
    for (int i = 0; i < 4; ++i) AddImage(AddGroup(full, "Step", stepAt(i)), "Taken", Stretched(6), "Kit/BarFill");
    AddImage(full, "Glow", At(anchor::kRight, {-38, 1}, {92, 92}), "Kit/Glow", kGold);
    AddIcon(track, "NextGrade", At(anchor::kRight, {-38, 1}, {44, 44}), "Menu/Star");
    // Copies the reference to the caption, so window.ButtonText has to be set before this function
    // is called.
    track.Add<ShowWhile>(full, [caption = window.ButtonText] { return caption->Value == "MAX"; });
    return track;
}

} // namespace

void BuildRewardCoin(Object& root) {
    RewardCoin& window = MakeWindow<RewardCoin>(root);
    Object& frame = AddWindow(root, kPrizeWindow, "LUCKY YOU!");
    window.TitleText = TitleOf(frame);
    Image& pile = AddShowcase(frame, kPrizeShowcase);
    pile.ShowAtNativeSize("Images/jinbidui");
    // Has to follow ShowAtNativeSize, which would replace the enlarged size with the picture's
    // own.
    pile.Area().Size *= 1.35f;
    window.CoinText = AddHeadline(frame, "Coins", kPrizeHeading, "", 48, kGold);
    AddLabel(frame, "Note", kPrizeNote, "coins were in the box", kBodySize, kMist);
    window.Button = AddButton(frame, "CollectButton", kPrizeButton, "COLLECT");
}

void BuildUnlockWeapon(Object& root) {
    UnlockWeapon& window = MakeWindow<UnlockWeapon>(root);
    Object& frame = AddWindow(root, kPrizeWindow, "NEW WEAPON!");
    window.UnlockTitleText = TitleOf(frame);
    window.UnlockIcon = AddShowcase(frame, kPrizeShowcase);
    window.UnlockNameText = AddHeadline(frame, "Name", kPrizeHeading, "", kTitleSize, kGold);
    window.UnlockDescText = AddLabel(frame, "Note", kPrizeNote, "Equip it in the warehouse", kBodySize, kMist);
    window.UnlockButton = AddButton(frame, "UnlockButton", kPrizeButton, "GREAT");
}

void BuildUnlockItemTip(Object& root) {
    UnlockItemTip& tip = MakeWindow<UnlockItemTip>(root);
    Object& frame = AddWindow(root, kPrizeWindow, "LOCKED");
    tip.Icon = AddShowcase(frame, kPrizeShowcase);
    tip.NameText = AddHeadline(frame, "Name", kPrizeHeading, "");
    Object& terms = AddSurface(frame, "Terms", At(anchor::kTop, {0, -406}, {330, 52}), Surface::Pill).Owner();
    tip.DescText = AddLabel(terms, "Text", Stretched(52, 0, 52, 0), "NOT AVAILABLE", 28, kGold);
    // "250" has its first digit at 0 and shows the coin; "LEVEL 5" has it at 6 and "NOT AVAILABLE"
    // has none, so both hide it.
    Object& coin = AddIcon(terms, "Coin", At(anchor::kLeft, {80, 0}, {40, 40}), "Icons/Coin").Owner();
    // Only a price begins with a digit.
    terms.Add<ShowWhile>(coin, [text = tip.DescText] { return text->Value.find_first_of("0123456789") == 0; });

    tip.OkButton = AddButton(frame, "OkButton", kPrizeButton, "OK");
    tip.ButtonText = CaptionOf(*tip.OkButton);
    tip.AdIcon = AddButtonMark(*tip.OkButton, "AdIcon", "Icons/Ad").Owner();
    tip.AdIcon->SetActive(false);
    tip.NoButton = AddCloseButton(frame, "NoButton");
}

void BuildWeaponUpgrade(Object& root) {
    WeaponUpgrade& window = MakeWindow<WeaponUpgrade>(root);
    Object& frame = AddWindow(root, {820, 460}, "UPGRADE");
    window.Icon = AddShowcase(frame, Centered({-220, 36}, {300, 236}));

    // The group has no size, so its children count their places from this one point, to the right
    // of the showcase.
    Object& details = AddGroup(frame, "Details", Centered({164, 30}, {0, 0}));
    window.NameText = AddHeadline(details, "Name", Centered({0, 92}, {400, 52}), "");
    window.DescText = AddParagraph(details, "Description", Centered({0, 16}, {290, 84}), "", 24, kMist);
    // Only the bare fists have nothing to upgrade, and so no description; they need no steps either.
    Text& bare = AddParagraph(details, "Bare", Centered({0, -24}, {360, 84}), "Fists need no upgrade.", 28, kMist);
    // Keeps its own copy of the reference, so DescText has to be set above. The line about the
    // fists and the steps use this test with opposite results, so one of the two shows at a time.
    const auto isBare = [description = window.DescText] { return description->Value.empty(); };
    details.Add<ShowWhile>(bare.Owner(), isBare);
    AddUpgradeKinds(details, window);

    // The menu tutorial finds "Button" and "Button (2)" by these names.
    window.SelectedButton =
        AddButton(frame, "Button", At(anchor::kBottom, {-220, 82}, {300, 88}), "EQUIP", Tone::Plain);
    window.OkButton = AddButton(frame, "UpgradeButton", At(anchor::kBottom, {164, 82}, {410, 88}), "");
    // Both MaxCaption and AddUpgradeSteps read this caption, so it has to be set before them.
    window.ButtonText = CaptionOf(*window.OkButton);
    window.OkButton->Owner().Add<MaxCaption>(*window.ButtonText);
    // The steps follow the upgrade button's caption.
    details.Add<ShowWhile>(AddUpgradeSteps(details, window), [isBare] { return !isBare(); });
    window.AdIcon = AddButtonMark(*window.OkButton, "AdIcon", "Icons/Ad").Owner();
    window.CoinIcon = AddButtonMark(*window.OkButton, "CoinIcon", "Icons/Coin").Owner();
    // As a child of the coin the arrow shows and hides with it, and its offset counts from the
    // coin, not from the button.
    AddIcon(*window.CoinIcon, "Up", Centered({324, 0}, {40, 40}), "Icons/Up");
    window.NoButton = AddCloseButton(frame, "Button (2)");
}

} // namespace stillpoint::screens
