/*
 * Gathers input events as they arrive and turns them into one picture per frame. Presses, keys,
 * text and wheel wait until BeginFrame publishes them, so what the queries read of them holds
 * still within a frame. Each press shows as Began for one frame before anything else, so even a
 * tap shorter than a frame is seen to begin and to end.
 */
#include "engine/input/Input.h"

#include <utility>

namespace stillpoint {

std::vector<Touch> Input::Pointers() const {
    std::vector<Touch> pointers = mTouches;
    pointers.insert(pointers.end(), mMouse.begin(), mMouse.end());
    return pointers;
}

float Input::RawAxis(Axis axis) const {
    // A letter and its arrow count once: D with Right gives 1, D with A gives 0.
    const auto held = [this](Key letter, Key arrow) { return mKeys.contains(letter) || mKeys.contains(arrow); };
    if (axis == Axis::Horizontal) return static_cast<float>(held(Key::D, Key::Right) - held(Key::A, Key::Left));
    return static_cast<float>(held(Key::W, Key::Up) - held(Key::S, Key::Down));
}

void Input::FingerDown(std::int64_t finger, Vec2 position) {
    mEditor = false;
    // Cancels a press still held under this id, so that FindHeld gives later moves to the new one
    // alone.
    if (Press* lost = FindHeld(finger)) lost->Reported = TouchPhase::Cancelled;
    mFingers.push_back({.Finger = finger, .Start = position, .Latest = position});
}

void Input::FingerMove(std::int64_t finger, Vec2 position) {
    if (Press* press = FindHeld(finger)) press->Latest = position;
}

void Input::FingerUp(std::int64_t finger, Vec2 position) {
    FingerMove(finger, position);
    if (Press* press = FindHeld(finger)) press->Reported = TouchPhase::Ended;
}

void Input::MouseMove(Vec2 position) {
    mMousePosition = position;
    if (!mClicks.empty() && mClicks.back().Reported == TouchPhase::Held) mClicks.back().Latest = position;
}

void Input::MouseButton(bool down, Vec2 position) {
    mEditor = true;
    // Records the release point while the click is still held, as moves no longer reach it
    // afterwards.
    MouseMove(position);
    const bool held = !mClicks.empty() && mClicks.back().Reported == TouchPhase::Held;
    if (down && !held) mClicks.push_back({.Start = position, .Latest = position, .State = {.FingerId = kMouseId}});
    if (!down && held) mClicks.back().Reported = TouchPhase::Ended;
}

void Input::MouseWheel(float notches) {
    mPendingWheel += notches;
}

void Input::KeyChange(Key key, bool down) {
    if (!down) {
        mKeysDown.erase(key);
    } else if (key == Key::Backspace || key == Key::Enter) {
        // These join the text from Type in order and never count as held keys.
        mPendingTyped += key == Key::Enter ? '\n' : '\b';
    } else {
        mEditor = true;
        mKeysDown.insert(key);
        // Keeps a key that is released before the next frame visible for that one frame.
        mKeysStruck.insert(key);
    }
}

void Input::Type(std::string_view text) {
    mPendingTyped += text;
}

void Input::ReleaseAll() {
    const auto cancel = [](Press& press) {
        if (press.Reported == TouchPhase::Held) press.Reported = TouchPhase::Cancelled;
    };
    std::ranges::for_each(mFingers, cancel);
    std::ranges::for_each(mClicks, cancel);
    mKeysDown.clear();
}

void Input::BeginFrame() {
    AdvanceFingers();
    AdvanceMouse();
    mKeys = std::exchange(mKeysStruck, {});
    mKeys.insert(mKeysDown.begin(), mKeysDown.end());
    mTyped = std::exchange(mPendingTyped, {});
    mWheel = std::exchange(mPendingWheel, 0.0f);
}

// A press that goes down at 10, moves to 30 and ends within one frame shows Began at 10, then
// Ended at 30 on the next.
void Input::Advance(Press& press) {
    press.State.Phase = press.Shown ? press.Reported : TouchPhase::Began;
    press.State.Position = press.Shown ? press.Latest : press.Start;
    press.Shown = true;
}

Input::Press* Input::FindHeld(std::int64_t finger) {
    for (Press& press : mFingers) {
        if (press.Finger == finger && press.Reported == TouchPhase::Held) return &press;
    }
    return nullptr;
}

// A finger that ends this frame is still listed, so its id is not given out before the next. With
// 0 and 2 in use the answer is 1.
int Input::LowestFreeId() const {
    int id = 0;
    while (std::ranges::count(mTouches, id, &Touch::FingerId) > 0) ++id;
    return id;
}

void Input::AdvanceFingers() {
    std::erase_if(mFingers, [](const Press& press) { return press.State.IsOver(); });
    mTouches.clear();
    for (Press& press : mFingers) {
        // New fingers come last, so every id in use is listed by now.
        if (!press.Shown) press.State.FingerId = LowestFreeId();
        Advance(press);
        mTouches.push_back(press.State);
    }
}

void Input::AdvanceMouse() {
    // Only the front click advances, and it leaves the frame after its end was shown, so two quick
    // clicks come out one after the other.
    if (!mClicks.empty() && mClicks.front().State.IsOver()) mClicks.pop_front();
    mMouse.clear();
    if (mClicks.empty()) return;
    Advance(mClicks.front());
    mMouse.push_back(mClicks.front().State);
}

} // namespace stillpoint
