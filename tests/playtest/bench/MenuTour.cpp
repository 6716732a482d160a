#include "playtest/bench/MenuTour.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/Host.h"
#include "menus/pages/MapMenu.h"
#include "support/TestEngine.h"

namespace stillpoint::playtest {
namespace {

/// A page's entrance and its first pictures are over by then, and so is the logo's exit from the cover.
constexpr float kSettleSeconds = 2;
/// A quick flick of the thumb over most of the screen.
constexpr int kDragFrames = 6;
constexpr float kDragShare = 0.8f;
/// A drag that moves the map less than this, in design units, has met its end.
constexpr float kStuck = 20;
/// Far more than the map needs from end to end.
constexpr int kMostDrags = 200;

} // namespace

MenuTour::MenuTour(std::function<void()> frame) : mFrame(std::move(frame)) {}

Readings MenuTour::Walk(int stillFrames) {
    Hold("cover", stillFrames);
    Open("StartButton");
    Hold("main page", stillFrames);
    Open("MapButton");
    Hold("map", stillFrames);
    Sweep("map up", 1);
    Sweep("map down", -1);
    Hold("map again", stillFrames);
    Open("ReturnButton");
    Open("WarehouseButton");
    Hold("warehouse", stillFrames);
    Open("ReturnButton");
    return mTimes;
}

void MenuTour::Step() {
    if (!mStretch) return mFrame();
    const double took = Milliseconds(mFrame);
    mStretch->Add(took);
    mTimes.Add(took);
}

void MenuTour::Time(const char* stretch, const std::function<void()>& walk) {
    Readings times;
    mStretch = &times;
    const double processorBefore = ProcessorMilliseconds();
    walk();
    const double processor = (ProcessorMilliseconds() - processorBefore) / times.Count();
    mStretch = nullptr;
    fmt::print(
        "menu {:9} {:4} frames, median {:5.1f} ms, slowest {:5.1f} ms, {:5.1f} ms of processor time each, {:.0f} MB\n",
        stretch, times.Count(), times.Median(), times.Most(), processor, ResidentMegabytes());
}

void MenuTour::Open(std::string_view button) {
    if (!mFingers.TapButton(button)) throw std::runtime_error("The menus have no button " + std::string(button));
    for (int i = 0; i < std::lround(kSettleSeconds / kFrameSeconds); ++i) Step();
}

void MenuTour::Hold(const char* page, int frames) {
    Time(page, [&] {
        for (int i = 0; i < frames; ++i) Step();
    });
}

void MenuTour::Sweep(const char* stretch, float way) {
    const ScrollView& scroll = *MapMenu::instance->Scroll;
    const Vec2 middle = Host::Get().ScreenSize() / 2.0f;
    const Vec2 reach(0, -way * kDragShare * middle.y);
    Time(stretch, [&] {
        for (int drags = 0;; ++drags) {
            if (drags == kMostDrags) throw std::runtime_error("The map did not come to its end");
            const float before = scroll.Content->Offset.y;
            mFingers.Drag(middle - reach, middle + reach, kDragFrames);
            if (std::abs(scroll.Content->Offset.y - before) < kStuck) return;
        }
    });
}

} // namespace stillpoint::playtest
