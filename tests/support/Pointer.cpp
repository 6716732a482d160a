/*
 * Passes touches to Input and answers what a touch could reach. Down, Move and Up only report to
 * Input, while Tap, Drag, ScrollTo and Type also step frames, so their effect has had time to
 * happen when they return. TapButton finds its target through IsReachable, so it does not tap a
 * covered button, whereas Tap on a widget touches its middle regardless.
 */
#include "support/Pointer.h"

#include "engine/Host.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"

namespace stillpoint {
namespace {

// Far from the small numbers that callers use, such as the Pilot's 0 and 1, so a tap can happen
// while other fingers stay down.
constexpr int kOwnFinger = 1000;
constexpr int kMostDrags = 60;

bool HasCaption(const Button& button, std::string_view caption) {
    // The whole caption has to match, and texts that are not running do not count.
    return std::ranges::any_of(button.Owner().AllInChildren<Text>(),
                               [&](const Text* text) { return text->IsRunning() && text->Value == caption; });
}

} // namespace

void Fingers::Down(int finger, Vec2 position) {
    mPositions[finger] = position;
    Input::Get().FingerDown(finger, position);
}

void Fingers::Move(int finger, Vec2 position) {
    mPositions[finger] = position;
    Input::Get().FingerMove(finger, position);
}

void Fingers::Up(int finger) {
    // Lifts where the finger was last reported, so a Down has to come first.
    Input::Get().FingerUp(finger, mPositions[finger]);
}

void Fingers::Tap(Vec2 position) {
    Down(kOwnFinger, position);
    // Press and release fall in separate frames, so the game sees both.
    mStepFrame();
    Up(kOwnFinger);
    mStepFrame();
}

void Fingers::Tap(const WidgetPart& part) {
    Tap(CenterOf(part));
}

bool Fingers::TapButton(std::string_view nameOrCaption) {
    const Button* button = FindButton(nameOrCaption);
    if (button) Tap(*button);
    return button != nullptr;
}

void Fingers::Drag(Vec2 from, Vec2 to, int frames) {
    Down(kOwnFinger, from);
    mStepFrame();
    for (int frame = 1; frame <= frames; ++frame) {
        // The first move is already one step along and the last lands exactly on `to`: with 8
        // frames the shares run from 1/8 to 8/8.
        Move(kOwnFinger, Lerp(from, to, static_cast<float>(frame) / frames));
        mStepFrame();
    }
    Up(kOwnFinger);
    mStepFrame();
}

void Fingers::ScrollTo(const WidgetPart& part) {
    const ScrollView* scroller = part.Owner().GetInParents<ScrollView>();
    // A widget outside any scroll view ends this at once. The limit stops the loop when the view
    // cannot bring the widget any closer.
    for (int drag = 0; scroller && drag < kMostDrags; ++drag) {
        const Rect view = scroller->Viewport().ScreenRect();
        const Vec2 way = view.Center() - CenterOf(part);
        // How far the widget's middle may lie from the view's. In a view 400 high, a widget of 100
        // gives max(300, 200) / 2 + 1 = 151, which means wholly visible to within a pixel. For one
        // of 300 the half view wins: 200 / 2 + 1 = 101. It also caps the length of a single drag.
        const Vec2 reach = glm::max(view.Size() - part.Area().ScreenRect().Size(), view.Size() * 0.5f) / 2.0f + 1.0f;
        const bool outsideX = scroller->Horizontal && std::abs(way.x) > reach.x;
        const bool outsideY = scroller->Vertical && std::abs(way.y) > reach.y;
        if (!outsideX && !outsideY) return;
        // The finger rests before it lifts, so that nothing is flung.
        Down(kOwnFinger, view.Center());
        mStepFrame();
        Move(kOwnFinger, view.Center() + glm::clamp(way, -reach, reach));
        for (int frame = 0; frame < 12; ++frame) mStepFrame();
        Up(kOwnFinger);
        for (int frame = 0; frame < 12; ++frame) mStepFrame();
    }
}

void Fingers::Type(std::string_view text) {
    Input::Get().Type(text);
    mStepFrame();
}

Vec2 CenterOf(const WidgetPart& part) {
    return part.Area().ScreenRect().Center();
}

bool IsReachable(const Button& button) {
    const Vec2 screen = Host::Get().ScreenSize();
    const Vec2 center = CenterOf(button);
    // A button whose middle is off the screen, or lies under another control, is not reachable
    // even if its edges show.
    return Rect{0, 0, screen.x, screen.y}.Contains(center) && Ui::ControlAt(center) == &button;
}

std::vector<Button*> ReachableButtons() {
    std::vector<Button*> buttons = Scene::Get().Running<Button>();
    std::erase_if(buttons, [](const Button* button) { return !IsReachable(*button); });
    return buttons;
}

Button* FindButton(std::string_view nameOrCaption) {
    for (Button* button : Scene::Get().Running<Button>()) {
        const bool matches = button->Owner().Name == nameOrCaption || HasCaption(*button, nameOrCaption);
        // A covered button of the same name is passed over, so the search goes on to one that can
        // be tapped.
        if (matches && IsReachable(*button)) return button;
    }
    return nullptr;
}

std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const Text* text : Scene::Get().Running<Text>()) {
        if (!text->Value.empty()) texts.push_back(text->Value);
    }
    return texts;
}

bool IsTextShown(std::string_view part) {
    return std::ranges::any_of(ShownTexts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

} // namespace stillpoint
