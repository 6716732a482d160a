/*
 * Places widgets and layout groups on a canvas and compares where they land with sums done by
 * hand. ScreenRect and ScreenPosition answer in pixels from the lower-left corner, RectSize in
 * canvas units.
 */
#include "engine/ui/Layout.h"
#include "engine/ui/UiFixture.h"

namespace stillpoint {
namespace {

using LayoutTest = UiFixture;

TEST_F(LayoutTest, WidgetsScaleWithTheScreensHeightAndKeepToTheirAnchors) {
    engine.Device.Size = {2400, 1080};
    const Widget& corner = AddWidget(canvas, At(anchor::kTopRight, {-100, -50}, {80, 40}));
    // The scale is 1.5. The centre lies 150 and 75 pixels in from the top right, at {2250, 1005},
    // and half of 120 by 60 is taken off.
    EXPECT_EQ(corner.ScreenRect(), (Rect{2190, 975, 120, 60}));

    const Widget& stretched = AddWidget(canvas, Stretched(10, 20, 30, 40));
    EXPECT_EQ(stretched.ScreenRect(), (Rect{15, 30, 2340, 990}));
    EXPECT_THAT(stretched.RectSize(), IsAt(1560, 660));
}

TEST_F(LayoutTest, TheObjectsPoseAppliesOnTopAndScreenPositionsAllowForIt) {
    Object& parent = AddWidget(canvas, {}).Owner();
    Widget& child = AddWidget(parent, Centered({10, 0}, {20, 20}));
    parent.SetLocalPosition({100, 0, 0});
    parent.SetLocalScale(Vec3(2));
    parent.SetLocalEuler({0, 0, 90});
    // The offset of 10 is doubled and then turned to point upwards, giving {640 + 100, 360 + 20}.
    EXPECT_THAT(child.ScreenPosition(), IsAt(740, 380));

    child.SetScreenPosition({33, 44});
    EXPECT_THAT(child.ScreenPosition(), IsAt(33, 44));
}

TEST_F(LayoutTest, AListClosesUpOverHiddenChildrenAndFitsTheRest) {
    ListLayout& list = Add<ListLayout>(canvas);
    list.FitsChildren = true;
    list.Spacing = {0, 10};
    list.Padding = {0, 5};
    const Widget& first = AddWidget(list.Owner(), {.Size = {50, 20}});
    AddWidget(list.Owner(), {}).Owner().SetActive(false);
    const Widget& last = AddWidget(list.Owner(), {.Size = {50, 40}});

    // The height is 5 + 20 + 10 + 40 + 5 = 80. The hidden child adds neither its height nor a
    // second spacing.
    EXPECT_THAT(list.Area().RectSize(), IsAt(100, 80));
    EXPECT_THAT(first.ScreenPosition(), IsAt(640, 385));
    EXPECT_THAT(last.ScreenPosition(), IsAt(640, 345));
}

TEST_F(LayoutTest, AGridHasAsManyColumnsAsFit) {
    GridLayout& grid = Add<GridLayout>(canvas, {.Size = {350, 0}});
    grid.FitsChildren = true;
    grid.Spacing = {20, 10};
    std::vector<Widget*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(&AddWidget(grid.Owner(), {}));

    // Three cells of 100 with two gaps of 20 take 340 of the 350; a fourth would need 460. It
    // starts a second row under the first column.
    EXPECT_THAT(grid.Area().RectSize(), IsAt(350, 210));
    EXPECT_THAT(cells[2]->ScreenPosition(), IsAt(760, 415));
    EXPECT_THAT(cells[3]->ScreenPosition(), IsAt(520, 305));
}

} // namespace
} // namespace stillpoint
