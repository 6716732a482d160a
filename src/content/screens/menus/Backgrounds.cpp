#include "content/screens/menus/Pieces.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace stillpoint::screens {
namespace {

/// The scenery reaches this far to each side, which is enough for the widest phones.
constexpr float kReach = 1000;
constexpr float kStreetHeight = 160;
/// The sun is behind the houses. Their shade lets what stands in the street come forward.
constexpr Color kHouseShade = Rgb(0xD6BECC);

/// Crosses the scenery again and again, by whole pixels, so that a slow drift leaves most frames unchanged.
class Drift : public WidgetPart {
public:
    explicit Drift(float unitsPerSecond) : mSpeed(unitsPerSecond) {}

    void OnFrame() override {
        float& shown = Area().Offset.x;
        const float scale = Canvas::Scale();
        // Where it would be if it moved smoothly, while what is shown lies within half a pixel of it.
        if (std::abs(mExact - shown) * scale > 0.5f) mExact = shown;
        mExact = std::remainder(mExact + mSpeed * Time::Get().RealDelta(), 2 * kReach);
        shown = std::round(mExact * scale) / scale;
    }

private:
    float mSpeed;
    float mExact = 0;
};

void AddTurningCog(Object& parent, const char* picture, const Placement& place, float speed, Color tint = {}) {
    AddImage(parent, "Cog", place, picture, tint).Owner().Add<Spin>(speed);
}

void AddSky(Object& town) {
    AddImage(town, "Sky", Stretched(0, kStreetHeight, 0, 0), "Town/Sky");
    AddImage(town, "SunGlow", At({0.24f, 0}, {0, 390}, {420, 420}), "Kit/Glow", Rgb(0xFFF0B8));
    AddImage(town, "Sun", At({0.24f, 0}, {0, 390}, {100, 100}), "Town/Sun");
    AddPiece(town, "Town/Cloud", {-470, 590}, 1).Add<Drift>(7.0f);
    AddPiece(town, "Town/Cloud", {250, 372}, 0.5f).Add<Drift>(4.0f);
    AddPiece(town, "Town/Cloud", {520, 620}, 0.8f).Add<Drift>(6.0f);
    AddPiece(town, "Town/Cloud", {-800, 460}, 0.6f).Add<Drift>(4.0f);
    AddPiece(town, "Town/Balloon", {0, 440}, 0.62f, {0.07f, 0}).Add<Sway>(Sway::By{.Offset = {8, 14}, .Period = 7});
    for (const float x : {-800.0f, 0.0f, 800.0f}) AddPiece(town, "Town/Skyline", {x, kStreetHeight});
}

void AddHouses(Object& town) {
    struct House {
        const char* Picture;
        float X;
        float Scale;
    };
    // Low in the middle, where the logo and the buttons are, and taller toward the sides.
    constexpr House kRow[] = {
        {"HouseShop", -900, 1.1f},      {"HouseTurret", -760, 1.05f}, {"HouseSteps", -650, 0.95f},
        {"HouseGableBlue", -515, 0.9f}, {"HouseShop", -365, 0.8f},    {"HouseGable", -225, 0.7f},
        {"Tree", -130, 0.7f},           {"HouseSteps", -45, 0.6f},    {"HouseGableBlue", 55, 0.7f},
        {"HouseTurret", 148, 0.65f},    {"HouseShop", 275, 0.8f},     {"HouseGable", 415, 0.9f},
        {"Poplar", 505, 0.9f},          {"HouseSteps", 600, 0.95f},   {"HouseGableBlue", 745, 1.1f},
        {"HouseTurret", 880, 1.05f},
    };
    // The works that drive the town rise behind its roofs.
    constexpr Color kHaze = Rgb(0xF0C0B0);
    AddTurningCog(town, "Town/Cog", At(anchor::kBottom, {-150, 275}, {220, 220}), 6, kHaze);
    AddTurningCog(town, "Town/CogCopper", At(anchor::kBottom, {25, 275}, {150, 150}), -9, kHaze);
    AddTurningCog(town, "Town/Cog", At(anchor::kBottom, {215, 270}, {170, 170}), 8, kHaze);
    for (const House& house : kRow) {
        AddPiece(town, std::string("Town/") + house.Picture, {house.X, kStreetHeight - 14}, house.Scale)
            .Get<Image>()
            ->Tint = kHouseShade;
    }
    AddClockTower(town, {0, kStreetHeight - 20}, 0.72f, {0.88f, 0});
}

} // namespace

void AddTown(Object& town) {
    AddSky(town);
    for (float x = -800; x <= 800; x += 400) AddPiece(town, "Town/Street", {x, 0});
    AddHouses(town);
    for (const float x : {-690.0f, -290.0f, 110.0f, 510.0f})
        AddPiece(town, "Town/Bunting", {x + 200, 222}).Get<Image>()->Tint = kHouseShade;
    for (float x = -690; x < kReach; x += 400) AddPiece(town, "Town/Lamp", {x, 134}, 0.85f);
    AddPiece(town, "Town/Tram", {330, 88}, 0.85f).Add<Drift>(26.0f);
    AddTurningCog(town, "Town/Cog", At(anchor::kBottomRight, {-30, 10}, {230, 230}), -8);
    AddTurningCog(town, "Town/CogCopper", At(anchor::kBottomRight, {-200, -18}, {140, 140}), 12);
}

void AddBackRoom(Object& parent) {
    constexpr Color kShade = Rgb(0x6FC4C0, 0.12f);
    AddImage(parent, "Wall", Stretched(), "Menu/Wall").Area().BlocksTouches = true;
    AddTurningCog(parent, "Menu/CogShape", At(anchor::kLeft, {50, 110}, {340, 340}), 5, kShade);
    AddTurningCog(parent, "Menu/CogShape", At(anchor::kLeft, {150, -140}, {220, 220}), -8, kShade);
    AddTurningCog(parent, "Menu/CogShape", At(anchor::kRight, {-40, -130}, {340, 340}), -5, kShade);
    AddTurningCog(parent, "Menu/CogShape", At(anchor::kRight, {-130, 125}, {220, 220}), 8, kShade);

    AddImage(parent, "Floor", {anchor::kBottomLeft, anchor::kBottomRight, anchor::kBottom, {0, 0}, {0, 64}},
             "Menu/Floor");
    AddPiece(parent, "Town/Shelf", {-580, 30}, 1.3f);
    AddPiece(parent, "Town/Blocks", {-740, 16});
    AddPiece(parent, "Town/Crates", {560, 26}, 1.2f);
    AddPiece(parent, "Town/SpinningTop", {700, 16});
}

} // namespace stillpoint::screens
