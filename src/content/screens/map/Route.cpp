#include "content/screens/map/Route.h"

#include "tables/GameData.h"

namespace stillpoint::screens {
namespace {

/// Half a screen and a little more, so that the last point can be scrolled to the middle.
constexpr float kEndMargin = 370;
constexpr int kStepsPerLeg = 20;

// clang-format off
/// All are left of the mission panel, even on a 4:3 screen.
constexpr Waypoint kPoints[kMainPoints] = {
    {{-150, 412}},
    {{-10, 640}}, {{-170, 752}}, {{-340, 890}},
    {{-290, 1130}}, {{-100, 1230}}, {{20, 1380}},
    {{-70, 1620}}, {{-270, 1710}}, {{-330, 1870}},
    {{-110, 2130}},
    {{20, 2560}}, {{-150, 2660}}, {{-340, 2770}},
    {{-310, 3090}, kRoofLevel}, {{-120, 3200}, kRoofLevel}, {{20, 3350}, kRoofLevel},
    {{-30, 3610}}, {{-220, 3720}}, {{-330, 3880}},
    {{-110, 4140}},
    {{-340, 4400}}, {{-30, 4500}}, {{-320, 4650}}, {{-20, 4750}}, {{-330, 4900}}, {{-40, 5000}},
    {{-260, 5230}}, {{-20, 5410}, kRoofLevel}, {{-300, 5520}}, {{-40, 5690}, kRoofLevel}, {{-320, 5830}},
    {{-110, 6040}, kRoofLevel},
};
// clang-format on

/// Their names, below them, keep clear of the back button's column and of the screen's edges wherever the map stops
/// on a main point.
constexpr Waypoint kBranchPoints[] = {
    {{-60, 960}}, {{-270, 1380}}, {{-300, 2170}}, {{-90, 2830}}, {{-250, 3390}, kRoofLevel}};

/// The bends by which the road comes in from below the map, the nearest first.
constexpr Waypoint kApproach[] = {{{-290, 150}}, {{-110, -60}}, {{-200, -400}}};

const Waypoint& Knot(int index) {
    if (index < 0) return kApproach[std::min<int>(-index, std::size(kApproach)) - 1];
    return kPoints[std::min(index, kMainPoints - 1)];
}

/// The curve from `b` to `c` on the way from `a` to `d`.
Vec2 Spline(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    constexpr float kSweep = 0.24f;
    const Vec2 leaving = b + (c - a) * kSweep, arriving = c - (d - b) * kSweep;
    const Vec2 middle = Lerp(leaving, arriving, t);
    return Lerp(Lerp(Lerp(b, leaving, t), middle, t), Lerp(middle, Lerp(arriving, c, t), t), t);
}

std::vector<Waypoint> MainRoad() {
    std::vector<Waypoint> road;
    const int first = -std::ssize(kApproach) * kStepsPerLeg;
    for (int step = first; step <= (kMainPoints - 1) * kStepsPerLeg; ++step)
        road.push_back(RoadAt(static_cast<float>(step) / kStepsPerLeg));
    return road;
}

std::vector<Waypoint> Lane(int branch) {
    const Waypoint &fork = kPoints[GameData::UnlockBranchLevel[branch] - 1], &end = kBranchPoints[branch];
    std::vector<Waypoint> lane;
    for (int step = 0; step <= kStepsPerLeg; ++step) {
        const float t = static_cast<float>(step) / kStepsPerLeg;
        lane.push_back({Lerp(fork.Place, end.Place, t) + Vec2(0, 18 * std::sin(kPi * t)), end.Height});
    }
    return lane;
}

} // namespace

float MapHeight() {
    return MainPointPlace(kMainPoints - 1).y + kEndMargin;
}

Vec2 MainPointPlace(int index) {
    return kPoints[index].Place;
}

Vec2 BranchPointPlace(int index) {
    return kBranchPoints[index].Place;
}

Vec2 BadgeOffset(int index) {
    const float bend = 2 * Knot(index).Place.x - Knot(index - 1).Place.x - Knot(index + 1).Place.x;
    return {bend < 0 ? -80 : 80, 14};
}

Waypoint RoadAt(float index) {
    const int i = static_cast<int>(std::floor(index));
    const float t = index - i;
    // A ramp keeps to the middle of its leg, clear of the roof that it leads to.
    return {Spline(Knot(i - 1).Place, Knot(i).Place, Knot(i + 1).Place, Knot(i + 2).Place, t),
            Lerp(Knot(i).Height, Knot(i + 1).Height, Clamp01((t - 0.3f) / 0.4f))};
}

const std::vector<std::vector<Waypoint>>& Roads() {
    static const auto roads = [] {
        std::vector<std::vector<Waypoint>> all{MainRoad()};
        for (int branch = 0; branch < std::ssize(kBranchPoints); ++branch) all.push_back(Lane(branch));
        return all;
    }();
    return roads;
}

} // namespace stillpoint::screens
