/*
 * Builds three prompt windows: a request for a rating, a warning before a fight is left and an
 * offer of coins. Each builder turns its root into a window with MakeWindow, adds a titled frame
 * and stores the buttons, texts and images it creates in the window's fields. Nothing here reacts
 * to a press; the builders only lay out the parts and hand them over.
 */
#include "content/screens/menus/MenuScreens.h"
#include "content/screens/menus/WindowRoot.h"
#include "menus/windows/QuitGameTip.h"
#include "menus/windows/StoreScore.h"
#include "menus/windows/UnlockMainLevelTip.h"

namespace stillpoint::screens {
namespace {

/// For a button at the foot of a window.
Placement Foot(float x) {
    // `x` is measured from the middle of the bottom edge to the button's centre. A pair at -148
    // and 148 leaves 296 - 270 = 26 between the two.
    return At(anchor::kBottom, {x, 82}, {270, 84});
}

void AddStarPage(Object& frame, StoreScore& window) {
    Object& page = AddGroup(frame, "Table1");
    window.Table1 = page;
    AddParagraph(page, "Question", Centered({0, 110}, {560, 80}),
                 "Are you enjoying Stillpoint?\nTap a star to tell us.", 28);
    for (int i = 0; i < 5; ++i) {
        // Subtracting 2 centres the five stars: their middles lie at -216, -108, 0, 108 and 216,
        // which leaves 8 between neighbours.
        Button& star =
            AddBareButton(page, "Star" + std::to_string(i + 1), Centered({(i - 2) * 108.0f, -4}, {100, 100}));
        AddIcon(star.Owner(), "Empty", Stretched(4), "Menu/StarEmpty");
        Object& lit = AddIcon(star.Owner(), "Lit", Stretched(2), "Menu/Star").Owner();
        // The delays grow by 0.03 seconds from star to star, so several stars that light up
        // together do so from left to right, the fifth 0.12 seconds after the first.
        lit.Add<Entrance>(Entrance::From{.Scale = 0.4f, .Delay = 0.03f * i});
        // Both lists grow in the same pass, so an index means the same star in each. Only the lit
        // picture is kept; the empty one stays beneath it.
        window.StarButtons.emplace_back(star);
        window.StarIcons.emplace_back(lit);
    }
    window.NotNowButton = AddButton(page, "NotNowButton", Foot(-148), "NOT NOW", Tone::Plain);
    window.SubmitButton = AddButton(page, "SubmitButton", Foot(148), "SUBMIT");
}

} // namespace

void BuildStoreScore(Object& root) {
    StoreScore& window = MakeWindow<StoreScore>(root);
    Object& frame = AddWindow(root, {680, 440}, "RATE US");
    AddStarPage(frame, window);

    // Shares the frame with "Table1". Both are left active here, so this builder does not settle
    // which of them is seen.
    Object& thanks = AddGroup(frame, "Table2");
    window.Table2 = thanks;
    AddPiece(thanks, "Town/Bench", {0, 4}, 1, anchor::kCenter);
    AddParagraph(thanks, "Thanks", Centered({0, -42}, {560, 76}),
                 "Thank you for telling us.\nBack to the workbench we go!", 28);
    window.OkButton = AddButton(thanks, "OkButton", Foot(0), "OK");
}

void BuildQuitGameTip(Object& root) {
    QuitGameTip& tip = MakeWindow<QuitGameTip>(root);
    Object& frame = AddWindow(root, {660, 330}, "LEAVE?");
    AddParagraph(frame, "Warning", Centered({0, 36}, {540, 100}), "If you quit now, you lose\nthe coins of this fight.",
                 30);
    tip.QuitButton = AddButton(frame, "QuitButton", Foot(-146), "QUIT", Tone::Plain);
    tip.PlayButton = AddButton(frame, "PlayButton", Foot(146), "PLAY ON");
}

void BuildUnlockMainLevelTip(Object& root) {
    UnlockMainLevelTip& tip = MakeWindow<UnlockMainLevelTip>(root);
    Object& frame = AddWindow(root, {720, 520}, "MORE COINS");
    AddImage(frame, "Glow", Centered({0, 124}, {300, 170}), "Kit/Glow", kGold.WithAlpha(0.45f));
    AddPiece(frame, "Images/baoxiang", {0, 56}, 1, anchor::kCenter);
    tip.PriceText = AddCoinLabel(frame, "Price", Centered({0, 18}, {330, 54}));
    tip.DescText = AddParagraph(frame, "Description", Centered({0, -68}, {630, 96}), "");
    tip.OkButton = AddButton(frame, "OkButton", At(anchor::kBottom, {0, 82}, {360, 88}), "");
    // This line and the next dereference OkButton, so they must follow its assignment.
    tip.OkButtonText = CaptionOf(*tip.OkButton);
    tip.OkButtonAdImage = AddButtonMark(*tip.OkButton, "AdIcon", "Icons/Ad");
    tip.NoButton = AddCloseButton(frame, "NoButton");
    tip.NoButton->Owner().Add<Entrance>(Entrance::From{.Scale = 0.5f});
}

} // namespace stillpoint::screens
