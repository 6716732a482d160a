/*
 * Builds the endless ranking: a scrolling list and, under a divider, the player's own fixed row.
 * BuildRankItem makes a row template and is also called directly for the player's row, so a change
 * to it shows in both. The list starts without rows, and the window receives its content object.
 */
#include "content/screens/menus/MenuScreens.h"
#include "content/screens/menus/WindowRoot.h"
#include "menus/windows/WinRanking.h"

namespace stillpoint::screens {
namespace {

constexpr Vec2 kRowSize{700, 58};

/// A cell of a row, from `left` on.
Placement Column(float left, float width, float height = 44) {
    // The placement wants a centre, so half the width is added: Column(14, 62) is centred at 45
    // and spans 14 to 76.
    return At(anchor::kLeft, {left + width / 2, 2}, {width, height});
}

} // namespace

void BuildRankItem(Object& root) {
    root.Add<Widget>(Centered({0, 0}, kRowSize));
    RankItem& row = root.Add<RankItem>();
    AddSurface(root, "Card", Stretched(), Surface::Card);
    // Added after the plain card and before the texts, so that it covers the one and lies under
    // the others.
    row.IsPlayer = AddSurface(root, "IsPlayer", Stretched(), Surface::BrightCard).Owner();
    row.RankText = AddLabel(root, "Rank", Column(14, 62), "", 28, kGold);
    row.CountryImage = AddIcon(root, "Flag", Column(88, 52, 34), "");
    row.NameText = AddLabel(root, "Name", Column(156, 320), "");
    row.NameText->Style.Horizontal = Align::Start;
    // Names are shown as they were typed.
    row.NameText->Style.ReadsTags = false;
    row.TimeText = AddLabel(root, "Time", Column(486, 194), "");
    row.TimeText->Style.Horizontal = Align::End;
}

void BuildWinRanking(Object& root) {
    WinRanking& window = MakeWindow<WinRanking>(root);
    Object& frame = AddWindow(root, {800, 640}, "ENDLESS RANKING");
    Object& well = AddSurface(frame, "List", Stretched(38, 124, 38, 66), Surface::Well).Owner();
    window.Content = AddScrollView(well, "Scroll View", Stretched(6)).Content->Owner();
    ListLayout& rows = window.Content->Add<ListLayout>();
    rows.Spacing = {0, 2};
    rows.Padding = {0, 6};
    rows.FitsChildren = true;

    AddDivider(frame, At(anchor::kBottom, {0, 110}, {kRowSize.x, 20}));
    // BuildRankItem adds a Widget of its own, so it gets a bare child instead of the group, which
    // already has one.
    Object& own = AddGroup(frame, "Own", At(anchor::kBottom, {0, 66}, kRowSize)).AddChild("PlayerRank");
    BuildRankItem(own);
    window.PlayerRank = own.Get<RankItem>();
    window.CloseButton = AddCloseButton(frame);
}

} // namespace stillpoint::screens
