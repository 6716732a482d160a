#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace stillpoint {

/// The player's fingers. They reach the game only as the platform's touches do.
class Fingers {
public:
    /// `stepFrame` runs one frame of the game.
    explicit Fingers(std::function<void()> stepFrame) : mStepFrame(std::move(stepFrame)) {}

    // These take effect in the next frame and run none. `finger` tells the test's fingers apart.

    void Down(int finger, Vec2 position);
    void Move(int finger, Vec2 position);
    void Up(int finger);

    // These use a finger of their own and run the frames that they take.

    /// Two frames; a button's click happens in the second.
    void Tap(Vec2 position);
    /// Touches the middle of the widget, whatever lies on top of it there.
    void Tap(const WidgetPart& part);
    /// Taps a reachable button with that object name or caption; false, and no tap, when there is none.
    bool TapButton(std::string_view nameOrCaption);
    void Drag(Vec2 from, Vec2 to, int frames = 8);
    /// Scrolls the scroll view that the widget lies in, by drags, until the widget is in view.
    void ScrollTo(const WidgetPart& part);
    /// Types into the field being edited; '\b' is Backspace and '\n' is Enter.
    void Type(std::string_view text);

private:
    std::function<void()> mStepFrame;
    std::map<int, Vec2> mPositions;
};

/// The middle of a widget, in pixels.
Vec2 CenterOf(const WidgetPart& part);
/// Whether a tap on the button's middle would click it.
bool IsReachable(const Button& button);
std::vector<Button*> ReachableButtons();
/// A reachable button with that object name or caption, or null.
Button* FindButton(std::string_view nameOrCaption);
/// The non-empty texts on active objects, whether or not something covers them.
std::vector<std::string> ShownTexts();
/// Whether one of ShownTexts() contains `part`.
bool IsTextShown(std::string_view part);

} // namespace stillpoint
