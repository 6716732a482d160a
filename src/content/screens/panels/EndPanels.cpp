/*
 * Builds the panels for a win, for a second chance and for a defeat. Each builder adds the menu
 * component to the panel it is given and then a titled frame. The win and continue builders store
 * their texts, buttons and views in the menu; the fail panel has only a picture and a line of text
 * and stores nothing. On the win panel, growing delays bring in the crest first, then the kills,
 * then the weapon bonus.
 */
#include "content/screens/kit/Kit.h"
#include "content/screens/kit/Motion.h"
#include "content/screens/panels/PanelScreens.h"
#include "menus/panels/ContinueMenu.h"
#include "menus/panels/FailMenu.h"
#include "menus/panels/WinMenu.h"

namespace stillpoint::screens {
namespace {

/// For a button that appears some time after its panel.
Button& Latecomer(Button& button) {
    // Returns the button it was given, so that it can wrap the call that creates the button.
    button.Owner().Add<Entrance>(Entrance::From{.Scale = 0.7f});
    return button;
}

// The caption also serves as the row's object name. Only the amount is returned, since that is the
// one part the caller keeps.
Text& AddEarning(Object& frame, float y, const char* icon, const char* caption, float delay) {
    Object& row = AddSurface(frame, caption, At(anchor::kTop, {0, y}, {460, 64}), Surface::Well).Owner();
    row.Add<Entrance>(Entrance::From{.Offset = {-40, 0}, .Delay = delay});
    AddIcon(row, "Icon", At(anchor::kLeft, {38, 0}, {42, 42}), icon);
    AddLabel(row, "Caption", Stretched(72, 0, 190, 0), caption).Style.Horizontal = Align::Start;
    AddIcon(row, "Coin", At(anchor::kRight, {-36, 0}, {44, 44}), "Icons/Coin");
    // The caption ends at 460 - 190 = 270, where this begins, and the coin starts 10 after its
    // right edge at 392. Being aligned to the end, a longer number grows to the left, away from
    // the coin.
    Text& amount = AddLabel(row, "Amount", Stretched(270, 0, 68, 0), "0", kHeadingSize, kGold);
    amount.Style.Horizontal = Align::End;
    return amount;
}

/// A stopwatch that is running down.
void AddCountdown(ContinueMenu& menu, Object& frame) {
    // "BranchMode" has the same placement, so the two views overlap if both are shown.
    Object& view = AddGroup(frame, "MainMode", At(anchor::kTop, {0, -176}, {220, 220}));
    AddCog(view, Centered({-112, -44}, {96, 96}), -40);
    AddCog(view, Centered({110, 14}, {72, 72}), 54);
    AddImage(view, "Watch", Stretched(), "Panels/Stopwatch");
    AddImage(view, "Hand", Centered({0, -12}, {160, 160}), "Panels/WatchHand").Owner().Add<Spin>(180.0f);
    // Shares its centre with the turning hand and comes after it, so the number stays readable on
    // top.
    menu.TimerText = AddLabel(view, "TimerText", Centered({0, -12}, {104, 90}), "10", 76, kDeepTeal);
    menu.MainMode = view;
}

void AddSecondChance(ContinueMenu& menu, Object& frame) {
    Object& view = AddGroup(frame, "BranchMode", At(anchor::kTop, {0, -176}, {220, 220}));
    // The negative margin lets the rays reach 20 beyond the view on each side, 260 across behind a
    // heart of 200.
    AddRays(view, Stretched(-20), kCoral);
    AddImage(view, "Heart", Stretched(10), "Panels/Revive").Owner().Add<Sway>(Sway::By{.Scale = 0.04f});
    menu.BranchMode = view;
}

} // namespace

void BuildWinPanel(Object& panel) {
    WinMenu& menu = panel.Add<WinMenu>();
    Object& frame = AddWindow(panel, {580, 450}, "WELL DONE!");
    // Lowers the window to make room for the crest, which spans 6 to 186 above the frame's top
    // edge.
    frame.Get<Widget>()->Offset.y = -70;
    // Behind the ribbon.
    Object& crest = AddGroup(frame, "Crest", At(anchor::kTop, {0, 96}, {320, 180}));
    crest.Add<Entrance>(Entrance::From{.Offset = {0, -50}, .Scale = 0.6f, .Seconds = 0.4f, .Delay = 0.2f});
    AddRays(crest, Centered({0, 0}, {400, 400}), kGold.WithAlpha(0.7f));
    AddImage(crest, "Trophy", Stretched(), "Panels/Victory");
    // AddWindow has already made the title, so the crest would be drawn over it. Moving the title
    // to the end of the children puts it in front again.
    frame.Find("Title")->MakeLastChild();

    menu.KillText = AddEarning(frame, -104, "Icons/Skull", "Kills", 0.25f);
    menu.WeaponText = AddEarning(frame, -178, "Hud/Knife", "Weapon bonus", 0.4f);
    menu.AdButton = AddAdButton(frame, "AdButton", At(anchor::kBottom, {0, 172}, {460, 88}), "");
    menu.AdButtonText = CaptionOf(*menu.AdButton);
    // GetButton and NoButton both take this place; if both are shown, NoButton lies on top.
    const Placement below = At(anchor::kBottom, {0, 82}, {300, 72});
    menu.GetButton = Latecomer(AddButton(frame, "GetButton", below, "", Tone::Plain));
    menu.GetButtonText = CaptionOf(*menu.GetButton);
    menu.NoButton = AddButton(frame, "NoButton", below, "No thanks", Tone::Plain);
}

void BuildContinuePanel(Object& panel) {
    ContinueMenu& menu = panel.Add<ContinueMenu>();
    Object& frame = AddWindow(panel, {560, 560}, "CONTINUE?");
    AddCountdown(menu, frame);
    AddSecondChance(menu, frame);
    AddLabel(frame, "Text", At(anchor::kBottom, {0, 244}, {460, 36}), "Wind yourself up and fight on", kBodySize,
             kMist);
    menu.ContinueButton = AddAdButton(frame, "ContinueButton", At(anchor::kBottom, {0, 168}, {340, 88}), "REVIVE");
    menu.NoButton =
        Latecomer(AddButton(frame, "NoButton", At(anchor::kBottom, {0, 80}, {240, 68}), "No thanks", Tone::Plain));
}

void BuildFailPanel(Object& panel) {
    panel.Add<FailMenu>();
    Object& frame = AddWindow(panel, {560, 400}, "DEFEATED");
    AddImage(frame, "Picture", Centered({0, 12}, {330, 220}), "Panels/Defeat");
    AddLabel(frame, "Text", At(anchor::kBottom, {0, 68}, {460, 36}), "Your spring has run down", kBodySize, kMist);
}

} // namespace stillpoint::screens
