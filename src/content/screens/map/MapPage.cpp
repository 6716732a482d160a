/*
 * Builds the level map's page and hands its movable pieces to a MapMenu, which is added first so
 * that the other steps have fields to fill. Land, lines, points and branch points go into the
 * scrolled content, in that order from back to front. The mission panel, return button and purse
 * belong to the page itself and stay put while the map scrolls. Main points are chained from
 * FirstPoint through NextPoint, while branch points are kept in a list.
 */
#include "content/screens/map/MapLand.h"
#include "content/screens/map/Route.h"
#include "content/screens/menus/MenuScreens.h"
#include "content/screens/menus/Pieces.h"
#include "menus/pages/MapMenu.h"
#include "menus/pages/MapPoint.h"

namespace stillpoint::screens {
namespace {

constexpr Vec2 kPointSize{84, 88};
/// From the middle of a point's picture to the middle of its face.
constexpr Vec2 kFace{0, 2};

/// Fills in what main and branch points share, and returns the open look. `looks` begins the pictures' names.
Object& DressPoint(MapStop& stop, const std::string& looks, const std::string& label, const std::string& buttonName) {
    // Children are added from back to front: the glow, the open look, the locked look over it,
    // then the disc, the label and the button. The locked look fills the same area as the open
    // one, so it hides it while both are on.
    Object& point = stop.Owner();
    stop.Selected = AddImage(point, "Selected", Centered(kFace, {230, 230}), "Kit/Glow", kGold).Owner();
    AddImage(*stop.Selected, "Halo", Centered({0, 0}, {116, 116}), "Map/Halo").Owner().Add<Spin>(40.0f);
    stop.Selected->Add<Sway>(Sway::By{.Scale = 0.04f});
    Object& open = AddImage(point, "Open", Stretched(), "Map/" + looks + "Open").Owner();
    stop.BlackPoint = AddImage(point, "Locked", Stretched(), "Map/" + looks + "Locked").Owner();
    AddIcon(*stop.BlackPoint, "Lock", Centered({28, -26}, {34, 34}), "Icons/Lock");
    stop.TextBackground = AddImage(point, "TextBackground", Centered(kFace, {56, 56}), "Map/Disc", kTeal).Owner();
    stop.PointText = AddLabel(point, "Text", Centered(kFace, {52, 44}), label, 30);
    // The negative inset makes the button reach 6 beyond the picture, which gives a finger more to
    // hit.
    stop.SelectedButton = AddBareButton(point, buttonName, Stretched(-6));
    return open;
}

/// The map turns a line straight toward the next point. The road bends, so all that shows of it is dots along that.
Image& AddLine(Object& lines, int point, float dotSize, Color color) {
    constexpr float kSpacing = 22;
    const Vec2 from = MainPointPlace(point);
    // The line itself is transparent; the dots are its children, so they turn with it. It starts
    // at this point, and its left end is the pivot of that turn.
    Image& line = AddFill(lines, "Line", {anchor::kBottom, anchor::kBottom, anchor::kLeft, from, Vec2(dotSize)},
                          color.WithAlpha(0));
    // The last point has nothing to lead to. It still gets a line, without dots, so that its
    // MapPoint has one to refer to.
    if (point + 1 == kMainPoints) return line;
    const Vec2 way = MainPointPlace(point + 1) - from;
    // Dots are stored along and across the way, so that they land on the road again once the line
    // is turned. If the next point is straight up, a dot 10 right and 110 up is stored as {110,
    // -10}, and the quarter turn brings it back to {10, 110}.
    const Vec2 ahead = glm::normalize(way), left(-ahead.y, ahead.x);
    const float dots = std::round(Length(way) / kSpacing);
    // Two steps are left bare at either end, where the points' pictures lie. A way of 220 gives 10
    // steps and dots at 2 to 8; a way of 3 steps or fewer gets no dots.
    for (int i = 2; i < dots - 1; ++i) {
        const Vec2 offset = RoadAt(point + i / dots).Place - from;
        AddImage(line.Owner(), "Dot",
                 At(anchor::kLeft, {glm::dot(offset, ahead), glm::dot(offset, left)}, Vec2(dotSize)), "Map/Disc",
                 color);
    }
    return line;
}

void AddMainPoints(Object& content, MapMenu& map) {
    // In a layer of their own, so that no line crosses a point.
    Object& lines = AddGroup(content, "Lines");
    // Points to the field that the next point is to be stored in: first the map's FirstPoint, then
    // the NextPoint of the point just made. The last point's NextPoint is left as it was.
    Ref<Object>* link = &map.FirstPoint;
    for (int i = 0; i < kMainPoints; ++i) {
        const std::string number = std::to_string(i + 1);
        Object& object = AddGroup(content, "Point" + number, At(anchor::kBottom, MainPointPlace(i), kPointSize));
        MapPoint& point = object.Add<MapPoint>();
        point.RedLine = AddLine(lines, i, 14, Rgb(0xE2503A));
        // Its dots fall on the same places as the red ones, since both lines are worked out alike.
        // They are smaller, 9 against 14, and lie above them.
        point.BlackLine = AddLine(lines, i, 9, kInk.WithAlpha(0.5f));

        point.UnlockWeapon = AddImage(object, "UnlockWeapon", Centered(BadgeOffset(i), {86, 90}), "Map/Badge").Owner();
        point.UnlockWeapon->Add<Sway>(Sway::By{.Offset = {0, 4}, .Period = 2});
        point.UnlockWeaponImage = AddImage(*point.UnlockWeapon, "Picture", Centered({0, 3}, {}), "");
        point.UnlockWeaponImage->Owner().SetLocalScale(Vec3(0.33f));

        // This comes after the badge, so the point is drawn over it where the two meet.
        point.RedPoint = DressPoint(point, "Point", number, "Level" + number);
        *link = object;
        link = &point.NextPoint;
    }
}

void AddBranchPoints(Object& content, MapMenu& map) {
    for (int i = 0; i < MapMenu::kBranchLevels; ++i) {
        const std::string number = std::to_string(i + 1);
        Object& object =
            AddGroup(content, "BranchPoint" + number, At(anchor::kBottom, BranchPointPlace(i), kPointSize));
        MapPointBranch& point = object.Add<MapPointBranch>();
        point.GreenPoint = DressPoint(point, "Branch", "H" + number, "Branch" + number);
        // With half a height of 16, the name begins 46 below the point's middle, 2 clear of the
        // picture's lower edge at 44.
        Object& name = AddSurface(object, "Name", Centered({0, -62}, {108, 32}), Surface::Pill).Owner();
        AddLabel(name, "Text", Stretched(12, 0, 12, 0), "HELL 0" + number, 18);
        // The list keeps the order of the branch numbers, so the first entry is branch 1.
        map.BranchPoints.emplace_back(object);
    }
}

void AddMissionPanel(Object& page, MapMenu& map) {
    Object& panel = AddSurface(page, "Mission", At(anchor::kRight, {-182, -52}, {336, 572}), Surface::Panel).Owner();
    // Without this, a touch on the panel could reach the map and the points that lie behind it.
    panel.Get<Widget>()->BlocksTouches = true;
    AddRibbon(panel, "Title", At(anchor::kTop, {0, -14}, {300, 72}), "MISSION");
    // Text and pictures that depend on the chosen level start out empty here; MapMenu holds them
    // to fill in.
    map.MessionText = AddParagraph(panel, "Goal", At(anchor::kTop, {0, -112}, {270, 120}), "");

    Object& well = AddSurface(panel, "Reward", Centered({0, -4}, {264, 216}), Surface::Well).Owner();
    AddImage(well, "Glow", Centered({0, -12}, {230, 190}), "Kit/Glow", kGold.WithAlpha(0.45f));
    AddLabel(well, "Heading", At(anchor::kTop, {0, -24}, {200, 28}), "REWARD", kSmallSize, kMist);
    map.MessionReward = AddImage(well, "Picture", Centered({0, -14}, {}), "");
    map.MessionReward->Owner().SetLocalScale(Vec3(0.9f));
    map.MessionReward->Owner().Add<Sway>(Sway::By{.Offset = {0, 4}, .Period = 2.4f});
    map.RewardX2Icon = AddIcon(well, "RewardX2", At(anchor::kBottomRight, {-34, 34}, {44, 44}), "Icons/Plus");

    map.UnlockText = AddHeadline(panel, "Price", At(anchor::kBottom, {0, 149}, {270, 36}), "", kBodySize, kGold);
    map.StartButton = AddButton(panel, "StartButton", At(anchor::kBottom, {0, 80}, {264, 96}), "GO");
    map.StartButtonText = CaptionOf(*map.StartButton);
    map.StartButtonAdIcon = AddButtonMark(*map.StartButton, "Image", "Icons/Ad");
}

} // namespace

void BuildMapPage(Object& page) {
    MapMenu& map = page.Add<MapMenu>();
    map.Scroll = AddScrollView(page, "Scroll View", Stretched());
    // The height sets how far the map scrolls. The land is painted beyond it at both ends, but
    // that shows only when a drag overshoots.
    map.Scroll->Content->Size.y = MapHeight();
    Object& content = map.Scroll->Content->Owner();
    AddMapLand(content);
    AddMainPoints(content, map);
    AddBranchPoints(content, map);

    AddMissionPanel(page, map);
    map.ReturnButton = AddReturnButton(page);
    map.CoinText = AddPurse(page).Amount;
}

} // namespace stillpoint::screens
