/*
 * Works out where the points of the level map lie and paints the land around them. The places
 * follow from the route in Districts.cpp: each point is a step higher than the last, with an extra
 * step wherever a new stretch begins. Land draws into four layers and keeps a list of the plots
 * already taken. Roads, points and landmarks claim their plots without asking, while signs and
 * scattered props look for free ones, so the former have to come first.
 */
#include "content/screens/menus/MapLand.h"

#include "content/screens/menus/Districts.h"
#include "content/screens/menus/Pieces.h"
#include "engine/math/Dice.h"
#include "menus/pages/MapMenu.h"
#include "tables/GameData.h"

namespace stillpoint::screens {
namespace {

/// Half a screen and a little more at both ends, so that the first and the last point can be scrolled to the middle.
constexpr float kEndMargin = 370;
// The step from one main point to the next.
constexpr float kRise = 104;
/// Added to the rise where the road enters another district.
constexpr float kBorderRise = 90;
/// Left of the middle, clear of the mission panel.
constexpr float kRoadMiddle = -165;
// Props and ground patterns are strewn at most this far to the left and right.
constexpr float kReach = 900;
constexpr float kRoadWidth = 54;
constexpr float kBaseScale = 0.7f;
constexpr int kBossPoint = 10;

// The road's swing to the side, from -1 to 1. One full wave takes a little over seven points:
// point 0 lies in the middle, point 2 far to the right at 0.99, and point 4 already left of the
// middle at -0.26.
float Bend(int index) {
    return std::sin(0.85f * index);
}

float Outward(int index) {
    return Bend(index) < 0 ? -1 : 1;
}

// Counts the stretches that begin at or before the point. For point 5 these start at 0, 1 and 4,
// so the result is 2, the streets. It relies on a route that begins at 0 and rises; otherwise
// point 0 would give -1.
int StretchOf(int index) {
    return std::ranges::count_if(Route(), [&](const Stretch& stretch) { return stretch.FirstPoint <= index; }) - 1;
}

// The table counts levels from 1, the points count from 0.
int ForkOf(int branch) {
    return GameData::UnlockBranchLevel[branch] - 1;
}

/// Where a stretch begins; past the last one, where the map ends.
float BorderOf(int stretch) {
    if (stretch == 0) return 0;
    if (stretch == std::ssize(Route())) return MapHeight();
    // Halfway between two points that are 194 apart. Point 1 lies at 564, so the border is at 467,
    // which is 97 above point 0 at 370.
    return MainPointPlace(Route()[stretch].FirstPoint).y - (kRise + kBorderRise) / 2;
}

Rect Around(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

class Land {
public:
    // The groups are made from back to front. Kerbs have a layer of their own, so that the kerb of
    // a later piece of road cannot cover an earlier piece.
    explicit Land(Object& content)
        : mGround(AddGroup(content, "Ground")),
          mKerbs(AddGroup(content, "Kerbs")),
          mRoads(AddGroup(content, "Roads")),
          mProps(AddGroup(content, "Props")) {}

    // Knows the two ends of the map by exact comparison with 0 and MapHeight(), the values that
    // BorderOf returns for them, so the borders should come from there.
    void PaintGround(const District& district, float bottom, float top) {
        // The ends reach past the map, which shows when a drag overshoots.
        const float from = bottom == 0 ? -kEndMargin : bottom;
        const float to = top == MapHeight() ? top + kEndMargin : top;
        // One unit higher than needed, so that no seam shows between neighbouring grounds.
        AddFill(mGround, district.Name,
                {anchor::kBottomLeft, anchor::kBottomRight, anchor::kBottom, {0, from}, {0, to - from + 1}},
                district.Ground);
        // One piece for every 14 units of height: a stretch of 402 gets 29. They keep away from
        // both borders.
        for (int i = 0; i < (top - bottom) / 14; ++i) {
            const Vec2 foot(mDice.Float(-kReach, kReach), mDice.Float(bottom + 40, top - 50));
            AddPiece(mGround, district.Pattern, foot, 0.7f).Get<Image>()->Tint = district.PatternTint;
        }
    }

    /// A wavy rim of the lower district that laps over the upper one.
    void PaintBorder(Color ground, float y) {
        // The dark copy lies 7 units above the coloured one, so a thin shadow shows along the rim.
        // Both have to be drawn after the upper district's ground.
        for (float x = -800; x <= 800; x += 400) {
            AddPiece(mGround, "Map/Edge", {x, y + 5}).Get<Image>()->Tint = kInk.WithAlpha(0.18f);
            AddPiece(mGround, "Map/Edge", {x, y - 2}).Get<Image>()->Tint = ground;
        }
    }

    void PaintRoad(Vec2 from, Vec2 to, float width, Color color) {
        AddStrip(mKerbs, from - Vec2(0, 3), to - Vec2(0, 3), width + 12, Mix(color, Rgb(0x3A2F4A), 0.45f));
        AddStrip(mRoads, from, to, width, color);
        // Claims squares along the road, without the far end, which the next piece or the point's
        // own plot covers. On the main road they are 68 wide and at most 67.5 apart in height, so
        // they leave no gap; a longer step between points would need more squares.
        for (float t = 0; t < 1; t += 0.25f) Reserve(Around(Lerp(from, to, t), Vec2(width + 14)));
    }

    void Reserve(const Rect& plot) { mTaken.push_back(plot); }

    /// Names the district on a free spot near the road.
    void AddSign(const std::string& name, float y) {
        // Grows with the name: "HARBOUR" has 7 letters and gets 120. If all eight spots are taken,
        // the district goes without a sign.
        const Vec2 size(50 + 10.0f * name.size(), 38);
        for (const float shift : {0, -50, 50, -100, 100, -160, 160, -220}) {
            const Vec2 center(kRoadMiddle + shift, y);
            if (!IsFree(Around(center, size))) continue;
            Reserve(Around(center, size));
            Object& sign = AddSurface(mProps, "Sign", At(anchor::kBottom, center, size), Surface::Pill).Owner();
            AddLabel(sign, "Text", Stretched(16, 0, 16, 0), name, 18);
            return;
        }
    }

    /// The clock tower and the boss on her square, and a trophy at the road's end.
    void AddLandmarks() {
        const Vec2 boss = MainPointPlace(kBossPoint);
        const Vec2 towerFoot(-440, boss.y - 80);
        AddClockTower(mProps, towerFoot, 0.56f);
        // A plot is given by its centre, so half of the tower's 336 is added to its foot.
        Reserve(Around(towerFoot + Vec2(0, 168), {120, 336}));
        Stand({"Dancer", 0.62f}, boss + Vec2(175, -64));

        const Vec2 goal = MainPointPlace(kMainPoints - 1) + Vec2(0, 130);
        AddRays(mProps, At(anchor::kBottom, goal + Vec2(0, 60), {300, 300}));
        AddPiece(mProps, "Map/Terrace", goal - Vec2(0, 96), 0.9f);
        AddPiece(mProps, "Menu/IconTrophy", goal);
        Reserve(Around(goal + Vec2(0, 30), {220, 240}));
    }

    void Scatter(const District& district, float bottom, float top) {
        constexpr int kRounds = 8;
        constexpr int kTries = 40;
        for (int round = 0; round < kRounds; ++round) {
            // From the middle outward, so that even the narrowest screen shows some of everything.
            const float reach = std::min(kReach, 330 + 170.0f * round);
            for (const Prop& prop : district.Props) {
                // For a plot at the origin the upper edge equals the picture's scaled height. At
                // least 0.6 of that stays below the border: a prop 200 high stands 120 or more
                // beneath it, and its top may lap over.
                const float highestFoot = top - PlotOf(prop, {}).Max().y * 0.6f;
                for (int i = 0; i < kTries; ++i) {
                    const Vec2 foot(kRoadMiddle + mDice.Float(-reach, reach), mDice.Float(bottom + 34, highestFoot));
                    // After 40 misses the prop is left out of this round. One that fits ends its
                    // tries, so a district gets at most eight of each entry.
                    if (!IsFree(PlotOf(prop, foot))) continue;
                    Stand(prop, foot);
                    break;
                }
            }
        }
    }

private:
    static void AddStrip(Object& parent, Vec2 from, Vec2 to, float width, Color color) {
        // Longer than the distance by one road width, half at each end, so that pieces overlap
        // where the road turns.
        const Placement place = At(anchor::kBottom, (from + to) / 2.0f, {Distance(from, to) + width, width});
        const float angle = Degrees(std::atan2(to.y - from.y, to.x - from.x));
        AddImage(parent, "Strip", place, "Map/Strip", color).Owner().SetLocalEuler({0, 0, angle});
    }

    static std::string PictureOf(const Prop& prop) { return std::string("Town/") + prop.Picture; }

    /// How far a prop's base reaches below its foot.
    static float DepthOf(const Prop& prop) {
        // A base 140 high reaches (140 - 40) * 0.7 = 70 below the foot, so the prop stands 28
        // units beneath the upper edge of its base.
        return prop.Base ? (LoadPicture(prop.Base)->Size().y - 40) * kBaseScale : 0;
    }

    // The space a prop takes, base included, with 6 units to spare on both sides.
    static Rect PlotOf(const Prop& prop, Vec2 foot) {
        Vec2 size = LoadPicture(PictureOf(prop))->Size() * prop.Scale;
        if (prop.Base) size.x = LoadPicture(prop.Base)->Size().x * kBaseScale;
        return {foot.x - size.x / 2 - 6, foot.y - DepthOf(prop), size.x + 12, size.y + DepthOf(prop)};
    }

    // Does not ask whether the plot is free; Scatter does so first, and the boss stands where she
    // must. The base goes in before the prop, to lie behind it.
    void Stand(const Prop& prop, Vec2 foot) {
        if (prop.Base) AddPiece(mProps, prop.Base, foot - Vec2(0, DepthOf(prop)), kBaseScale);
        AddPiece(mProps, PictureOf(prop), foot, prop.Scale);
        Reserve(PlotOf(prop, foot));
    }

    // Plots that merely touch do not count as overlapping.
    bool IsFree(const Rect& plot) const {
        return std::ranges::none_of(mTaken, [&](const Rect& other) {
            return plot.X < other.X + other.Width && other.X < plot.X + plot.Width && plot.Y < other.Y + other.Height &&
                   other.Y < plot.Y + plot.Height;
        });
    }

    Object& mGround;
    Object& mKerbs;
    Object& mRoads;
    Object& mProps;
    // Shared by all stretches, so props near a border also keep clear of those in the next
    // district.
    std::vector<Rect> mTaken;
    Dice mDice{7};
};

void LayRoads(Land& land) {
    const auto roadAt = [](int index) { return Route()[StretchOf(index)].Look.Road; };
    // Side roads go first, so that the main road covers the place where they leave it.
    for (int branch = 0; branch < MapMenu::kBranchLevels; ++branch) {
        land.PaintRoad(MainPointPlace(ForkOf(branch)), BranchPointPlace(branch), 22, roadAt(ForkOf(branch)));
        land.Reserve(Around(BranchPointPlace(branch) - Vec2(0, 12), {110, 120}));
    }
    land.PaintRoad({kRoadMiddle - 110, 170}, MainPointPlace(0), kRoadWidth, roadAt(0));
    // The road comes in from below the map's edge, so its start stays out of sight.
    land.PaintRoad({kRoadMiddle - 60, -100}, {kRoadMiddle - 110, 170}, kRoadWidth, roadAt(0));
    for (int i = 0; i < kMainPoints; ++i) {
        const Vec2 place = MainPointPlace(i);
        // A piece takes the colour of the point it leads to, so the road changes colour at the
        // last point of the lower district.
        if (i > 0) land.PaintRoad(MainPointPlace(i - 1), place, kRoadWidth, roadAt(i));
        land.Reserve(Around(place, {100, 100}));
        if (GameData::MainTrailUnlockWeapon[i].UnlockName) land.Reserve(Around(place + BadgeOffset(i), {90, 90}));
    }
}

} // namespace

// Point 3 lies at 772 and point 4, the first in the streets, at 966: a step of 194 instead of 104.
Vec2 MainPointPlace(int index) {
    return {kRoadMiddle + 150 * Bend(index), kEndMargin + kRise * index + kBorderRise * StretchOf(index)};
}

// On the inside of the bend, across the road from the badge. Point 4 lies to the left, so a branch
// there would go 260 to the right, and the badge 80 to the left.
Vec2 BranchPointPlace(int index) {
    return MainPointPlace(ForkOf(index)) - Vec2(Outward(ForkOf(index)) * 260, 0);
}

Vec2 BadgeOffset(int index) {
    return {Outward(index) * 80, 14};
}

float MapHeight() {
    return MainPointPlace(kMainPoints - 1).y + kEndMargin;
}

void AddMapLand(Object& content) {
    Land land(content);
    const int stretches = std::ssize(Route());
    // From the top down, so that each district and its wavy rim lie over the one above.
    for (int i = stretches - 1; i >= 0; --i) {
        land.PaintGround(Route()[i].Look, BorderOf(i), BorderOf(i + 1));
        if (i + 1 < stretches) land.PaintBorder(Route()[i].Look.Ground, BorderOf(i + 1));
    }
    LayRoads(land);
    land.AddLandmarks();
    // Up to the harbour every stretch is true to its levels, and carries its name.
    constexpr int kNamedStretches = 8;
    // The harbour is the eighth stretch. The count must not exceed the length of the route.
    for (int i = 0; i < kNamedStretches; ++i) {
        // The first stretch begins off the screen, and the square is full at its foot.
        const bool atTop = i == 0 || Route()[i].FirstPoint == kBossPoint;
        land.AddSign(Route()[i].Look.Name, atTop ? BorderOf(i + 1) - 22 : BorderOf(i) + 56);
    }
    // Comes last, to fill what roads, points, landmarks and signs have left free.
    for (int i = 0; i < stretches; ++i) land.Scatter(Route()[i].Look, BorderOf(i), BorderOf(i + 1));
}

} // namespace stillpoint::screens
