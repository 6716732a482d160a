/*
 * Writes one red line in the screen's top-left corner and rebuilds it every frame. The line joins
 * the smoothed frame time, the current touches with the flags TouchManager holds for them and,
 * while a player exists, its camera speed. OnStart lays out the label once from the screen size
 * and the canvas scale; OnFrame then only replaces the text.
 */
#include "core/FPSDisplay.h"

#include "core/TouchManager.h"
#include "engine/Format.h"
#include "engine/Host.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "level/player/Player.h"
#include "services/FlagText.h"

namespace stillpoint {
namespace {

/// The weight of the newest frame in the average.
constexpr float kSmoothing = 0.1f;
/// Pixels from the screen's top-left corner.
constexpr Vec2 kCorner{30, -10};

std::string DescribeTouches() {
    const TouchManager& locks = TouchManager::instance;
    std::string text;
    int index = 0;
    for (const Touch& touch : Input::Get().Touches()) {
        text += fmt::format(" i:{}={}/{}/{}  ", index++, touch.FingerId, FlagText(locks.IsLockFingerId(touch.FingerId)),
                            FlagText(locks.IsTouchEnd(touch.FingerId)));
    }
    return text;
}

} // namespace

void FPSDisplay::OnStart() {
    const Vec2 screen = Host::Get().ScreenSize();
    // Integer arithmetic: a screen 1080 pixels high gives 2160 / 50 = 43. Dividing by the canvas
    // scale below turns pixels into the canvas units that the label uses.
    const int fontPixels = static_cast<int>(screen.y) * 2 / 50;
    const float fontSize = static_cast<float>(fontPixels) / Canvas::Scale();

    Label->Tint = {1, 0, 0, 1};
    Label->Style = {.FontSize = fontSize, .Horizontal = Align::Start, .Vertical = Align::Start};
    Widget& area = Label->Area();
    area.AnchorMin = area.AnchorMax = area.Pivot = anchor::kTopLeft;
    area.Offset = kCorner / Canvas::Scale();
    // Tall enough for the line, which would otherwise be shrunk to fit.
    area.Size = {(screen.x - kCorner.x) / Canvas::Scale(), 2 * fontSize};
}

void FPSDisplay::OnFrame() {
    // Moves a tenth of the way to the newest frame time. The average starts at 0, so it needs some
    // frames to settle: at a steady 33 ms the first frame reads 3.3 ms.
    deltaTime += (Time::Get().RealDelta() - deltaTime) * kSmoothing;
    Label->Value = fmt::format("{:.1f} ms ({:.0f} fps){}", deltaTime * 1000, 1 / deltaTime, DescribeTouches());
    if (Player::instance) Label->Value += fmt::format(" Camera Speed:{}", Player::instance->CameraSpeed);
}

} // namespace stillpoint
