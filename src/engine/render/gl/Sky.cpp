#include "engine/render/gl/Sky.h"

#include "engine/math/Dice.h"
#include "engine/render/Environment.h"
#include "engine/render/gl/Coverage.h"
#include "engine/render/gl/View.h"

namespace stillpoint {
namespace {

constexpr std::uint64_t kSkySeed = 7;
constexpr int kMostClouds = 30;
constexpr int kStarCount = 420;

/// `bearing` and `height` are in degrees.
Vec3 Toward(float bearing, float height) {
    const float level = std::cos(Radians(height));
    return {std::sin(Radians(bearing)) * level, std::sin(Radians(height)), std::cos(Radians(bearing)) * level};
}

/// A flat piece of the sky that faces the eye.
struct Panel {
    explicit Panel(Vec3 direction)
        : Center(direction), Right(LookRotation(direction) * kRight), Up(Cross(direction, Right)) {}

    Vec3 At(Vec2 place) const { return Center + Right * place.x + Up * place.y; }

    Vec3 Center, Right, Up;
};

bool InSight(const View& view, Vec3 direction, float radius) {
    const float distance = view.Far / 2;
    return view.Sees({view.Eye + (direction - radius) * distance, view.Eye + (direction + radius) * distance});
}

/// Whether a piece of the sky, given by the directions of its corners, lies behind solids on every pixel.
bool IsHidden(const View& view, const Coverage& solids, const std::array<Vec3, 4>& corners) {
    std::array<ScreenPoint, 4> onScreen;
    std::ranges::transform(corners, onScreen.begin(), [&](Vec3 direction) {
        return ScreenPoint(view.ToScreen, view.Eye + direction * (view.Far / 2));
    });
    return solids.Hides(solids.FootprintOf(onScreen));
}

Color SkyColor(const Environment& environment, Vec3 direction) {
    const float height = std::max(direction.y, 0.0f);
    // Half way between a blue zenith and a warm horizon lies grey, unless it is brightened.
    const float low = std::pow(1 - height, 3.6f);
    const Color plain = Mix(environment.Zenith, environment.Horizon, low).Shaded(1 + 0.45f * low * (1 - low));
    if (environment.SunSize <= 0) return plain;
    // The glow round the sun stops short of the horizon, where the sky must match the haze.
    const float nearSun = std::pow(std::max(Dot(direction, Normalized(environment.ToSun)), 0.0f), 12.0f);
    return Mix(plain, Mix(environment.Horizon, environment.SunDisc, 0.4f), 0.7f * nearSun * Clamp01(height * 5));
}

void AddDome(SoftShapes& shapes, const Environment& environment, const View& view, const Coverage& solids) {
    constexpr float kHeights[] = {-90, -30, 0, 3, 6, 10, 14, 19, 25, 32, 40, 50, 62, 75, 90};
    // Narrow pieces: more of them lie wholly behind the solids, and their corners follow the sky's colours closely.
    constexpr int kStep = 5;
    const auto corner = [&](int bearing, float height) {
        const Vec3 direction = Toward(bearing, height);
        return UiVertex{direction, {}, SkyColor(environment, direction)};
    };
    for (std::size_t band = 1; band < std::size(kHeights); ++band) {
        const float low = kHeights[band - 1];
        const float high = kHeights[band];
        for (int left = 0; left < 360; left += kStep) {
            if (!InSight(view, Toward(left + kStep / 2.0f, (low + high) / 2), Radians(kStep + high - low) / 2))
                continue;
            const std::array directions{Toward(left, low), Toward(left, high), Toward(left + kStep, high),
                                        Toward(left + kStep, low)};
            if (IsHidden(view, solids, directions)) continue;
            shapes.Quad(corner(left, low), corner(left, high), corner(left + kStep, high), corner(left + kStep, low));
        }
    }
}

void AddStars(SoftShapes& shapes, float brightness, const View& view) {
    Dice dice(kSkySeed);
    for (int i = 0; i < kStarCount; ++i) {
        const float bearing = dice.Float(0, 360);
        const Vec3 direction = Toward(bearing, Degrees(std::asin(dice.Float(0.06f, 1))));
        const float size = dice.Float(0.0018f, 0.004f);
        const float alpha = brightness * dice.Float(0.5f, 1) * Clamp01(direction.y * 4);
        if (!InSight(view, direction, size)) continue;
        shapes.Spot(direction, view.Right * size, view.Up * size, Blended(Rgb(0xf2f0ff, alpha), 1));
    }
}

/// A fan of triangles from the angle 0 to `arc`, shaded from `low` at its middle to `high` at its top.
void AddFan(SoftShapes& shapes, const Panel& panel, Vec2 middle, Vec2 radii, float arc, Color low, Color high) {
    constexpr float kStep = 15;
    const auto rim = [&](float angle) {
        const Vec2 out{std::cos(Radians(angle)), std::sin(Radians(angle))};
        return UiVertex{panel.At(middle + out * radii), {}, Mix(low, high, Clamp01(out.y))};
    };
    for (float angle = 0; angle < arc; angle += kStep) {
        shapes.Triangle({panel.At(middle), {}, low}, rim(angle), rim(angle + kStep));
    }
}

/// Whether the rectangle from `low` to `high` on a panel lies behind solids on every pixel.
bool IsHidden(const View& view, const Coverage& solids, const Panel& panel, Vec2 low, Vec2 high) {
    return IsHidden(view, solids,
                    {panel.At(low), panel.At({low.x, high.y}), panel.At(high), panel.At({high.x, low.y})});
}

void AddSun(SoftShapes& shapes, const Environment& environment, const View& view, const Coverage& solids) {
    const Panel panel(Normalized(environment.ToSun));
    const float radius = Radians(environment.SunSize) / 2;
    if (IsHidden(view, solids, panel, Vec2(-radius * 4.5f), Vec2(radius * 4.5f))) return;
    const Color disc = environment.SunDisc;
    shapes.Spot(panel.Center, panel.Right * radius * 4.5f, panel.Up * radius * 4.5f, Blended(disc.WithAlpha(0.4f)));
    AddFan(shapes, panel, {}, Vec2(radius), 360, disc, disc);
}

/// A puff's width for a swell of 0 and its growth with the swell, which is at most kTallestPuff.
constexpr float kLeastPuff = 0.55f;
constexpr float kPuffGrowth = 0.6f;
constexpr float kTallestPuff = 1.15f;
constexpr float kWidestPuff = kLeastPuff + kPuffGrowth * kTallestPuff;

/// Cut-out clouds: a row of puffs on a flat base, which takes on the colour of the sky behind it.
void AddClouds(SoftShapes& shapes, const Environment& environment, const View& view, const Coverage& solids) {
    constexpr float kGoldenAngle = 137.5f;
    for (int i = 0; i < environment.Clouds * kMostClouds; ++i) {
        Dice dice(kSkySeed + i);
        const float height = dice.Float(7, 34);
        const float size = dice.Float(0.8f, 1.3f) * (0.028f + height * 0.0013f);
        const int puffs = dice.Int(4, 7);
        const Panel panel(Toward(i * kGoldenAngle, height));
        if (!InSight(view, panel.Center, size * puffs)) continue;
        // The puffs reach past the row's ends by less than their widest, and above the base by less than their tallest.
        const float reach = (0.5f * puffs + kWidestPuff) * size;
        if (IsHidden(view, solids, panel, {-reach, 0}, {reach, kTallestPuff * size})) continue;

        const Color sky = SkyColor(environment, panel.Center);
        const Color base = Mix(sky, environment.CloudColor, 0.45f);
        for (int puff = 0; puff < puffs; ++puff) {
            const float along = (puff + 0.5f) / puffs;
            const float swell = (0.25f + 0.75f * std::sin(kPi * along)) * dice.Float(0.7f, kTallestPuff);
            const Vec2 radii = Vec2(kLeastPuff + kPuffGrowth * swell, swell) * size;
            const Color top = Mix(base, environment.CloudColor, 0.8f * swell);
            AddFan(shapes, panel, {(along - 0.5f) * puffs * size, 0}, radii, 180, base, top);
        }
    }
}

} // namespace

Sky::Sky(const View& view, const Coverage& solids) : ToWorld(Compose(view.Eye, {}, Vec3(view.Far / 2))) {
    const Environment& environment = view.Air;
    AddDome(Dome, environment, view, solids);
    if (environment.Stars > 0) AddStars(Bodies, environment.Stars, view);
    if (environment.SunSize > 0) AddSun(Bodies, environment, view, solids);
    AddClouds(Bodies, environment, view, solids);
}

} // namespace stillpoint
