#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/System.h"
#include "engine/math/Math.h"

namespace stillpoint {

enum class TouchPhase { Began, Held, Ended, Cancelled };

struct Touch {
    /// The lowest number from 0 that was free when the finger came down.
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0};

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }
};

enum class Axis { Horizontal, Vertical };

enum class Key { W, A, S, D, Up, Left, Down, Right, Backspace, Enter };

/// What the player does in this frame. Positions are pixels from the screen's lower-left corner.
///
/// Every press shows as begun in one frame and as over in a later one, however quick it was.
class Input : public System<Input> {
public:
    /// The FingerId of the mouse among Pointers().
    static constexpr int kMouseId = -1;

    /// Oldest first. A lifted finger is listed for one last frame.
    const std::vector<Touch>& Touches() const { return mTouches; }
    /// The touches and, while its button is down, the mouse: all that can press a widget.
    std::vector<Touch> Pointers() const;

    /// The mouse or the keyboard was used more recently than the touch screen.
    bool IsEditor() const { return mEditor; }
    bool IsMouseHeld() const { return !mMouse.empty() && !mMouse.front().IsOver(); }
    Vec2 MousePosition() const { return mMouse.empty() ? mMousePosition : mMouse.front().Position; }
    /// Notches turned away from the player in this frame.
    float Wheel() const { return mWheel; }
    /// -1, 0 or 1, from WASD and the arrow keys.
    float RawAxis(Axis axis) const;
    /// The UTF-8 text typed in this frame, with '\b' for Backspace and '\n' for Enter.
    const std::string& TypedText() const { return mTyped; }

    /// Set while a field takes text; the platform shows its keyboard meanwhile.
    bool WantsText = false;

    // The platform reports these between frames. `finger` is any number that stays the same until that finger lifts.

    void FingerDown(std::int64_t finger, Vec2 position);
    void FingerMove(std::int64_t finger, Vec2 position);
    void FingerUp(std::int64_t finger, Vec2 position);
    void MouseMove(Vec2 position);
    /// The left button.
    void MouseButton(bool down, Vec2 position);
    void MouseWheel(float notches);
    /// Repeats of a held key count for Backspace.
    void KeyChange(Key key, bool down);
    void Type(std::string_view text);
    /// The window lost the player's attention: every press is cancelled and every key let go.
    void ReleaseAll();

    /// The engine calls this to make the reports so far the new frame's state.
    void BeginFrame();

private:
    /// A press as the device reports it, which may be ahead of what the frames have shown.
    struct Press {
        std::int64_t Finger = 0;
        Vec2 Start{0};
        Vec2 Latest{0};
        TouchPhase Reported = TouchPhase::Held;
        bool Shown = false;
        Touch State;
    };

    static void Advance(Press& press);
    Press* FindHeld(std::int64_t finger);
    int LowestFreeId() const;
    void AdvanceFingers();
    void AdvanceMouse();

    std::vector<Press> mFingers;
    std::deque<Press> mClicks;
    std::vector<Touch> mTouches;
    std::vector<Touch> mMouse; // At most one.
    Vec2 mMousePosition{0};
    std::set<Key> mKeysDown, mKeysStruck, mKeys;
    std::string mPendingTyped, mTyped;
    float mPendingWheel = 0, mWheel = 0;
    bool mEditor = false;
};

} // namespace stillpoint
