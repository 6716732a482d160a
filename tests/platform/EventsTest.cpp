/*
 * Checks how SDL events become touches, mouse and key input, typed text and pauses. Tests push
 * made-up events into SDL's queue, and Frame() pumps them and steps the engine once. Only then
 * does mInput show their effect, so a Frame() belongs between pushing and reading.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "platform/DeviceWindow.h"
#include "platform/Events.h"
#include "support/TestEngine.h"

namespace stillpoint {
namespace {

class Events : public testing::Test {
protected:
    // SDL copies the event into its queue, so the parameter may go out of scope.
    void Push(SDL_Event event) { SDL_PushEvent(&event); }

    void PushFinger(Uint32 type, SDL_TouchID screen, SDL_FingerID finger, float x = 0, float y = 0) {
        Push({.tfinger = {.type = type, .touchId = screen, .fingerId = finger, .x = x, .y = y}});
    }

    void PushWindow(Uint8 change) { Push({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

    void PushKey(SDL_Scancode code) { Push({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = code}}}); }

    void Frame() {
        ASSERT_TRUE(PumpEvents());
        mEngine.Step();
    }

    // Members are built in this order and destroyed in reverse: the window exists before the
    // engine and outlasts it.
    DeviceWindow mWindow{160, 120, DeviceWindow::Kind::Offscreen};
    TestEngine mEngine;
    Input& mInput = Input::Get();
};

TEST_F(Events, FingersGetTheLowestFreeIdAndPixelsFromTheLowerLeft) {
    // Both fingers have id 907 but touch different devices, so only device and finger together
    // tell them apart. They get ids 0 and 1.
    PushFinger(SDL_FINGERDOWN, 1, 907);
    PushFinger(SDL_FINGERDOWN, 2, 907);
    Frame();
    PushFinger(SDL_FINGERUP, 1, 907);
    Frame();
    PushFinger(SDL_FINGERMOTION, 2, 907, 0.25f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 1, 908);
    Frame();

    ASSERT_EQ(mInput.Touches().size(), 2u);
    // The finger that stayed down keeps id 1 and its place in front; the new finger 908 takes the
    // freed 0.
    EXPECT_EQ(mInput.Touches()[0].FingerId, 1);
    // SDL gives fractions from the top left: 0.25 * 1280 = 320, and 720 - 0.25 * 720 = 540.
    EXPECT_EQ(mInput.Touches()[0].Position, Vec2(320, 540));
    EXPECT_EQ(mInput.Touches()[1].FingerId, 0);
    EXPECT_FALSE(mInput.IsEditor());
}

TEST_F(Events, OnlyTheLeftButtonPressesAndKeysWalkAndType) {
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    Frame();
    EXPECT_FALSE(mInput.IsMouseHeld());

    mInput.WantsText = true;
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 20}});
    PushKey(SDL_SCANCODE_W);
    PushKey(SDL_SCANCODE_LEFT);
    PushKey(SDL_SCANCODE_BACKSPACE);
    Frame();
    EXPECT_TRUE(mInput.IsMouseHeld());
    // The mouse comes in pixels from the top, so 20 becomes 720 - 20 = 700.
    EXPECT_EQ(mInput.MousePosition(), Vec2(100, 700));
    EXPECT_EQ(Vec2(mInput.RawAxis(Axis::Horizontal), mInput.RawAxis(Axis::Vertical)), Vec2(-1, 1));
    // W was pressed as well but adds no letter here; of these keys only backspace leaves a
    // character.
    EXPECT_EQ(mInput.TypedText(), "\b");
    EXPECT_TRUE(SDL_IsTextInputActive());
}

TEST_F(Events, MinimisingPausesAndLetsGoAndClosingEndsTheRun) {
    PushKey(SDL_SCANCODE_W);
    Frame();
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    Frame();
    EXPECT_TRUE(Engine::Get().IsPaused());
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    Frame();
    EXPECT_FALSE(Engine::Get().IsPaused());
    // No key-up was ever pushed for W, so the axis is back at 0 only because minimising let go of
    // it.
    EXPECT_EQ(mInput.RawAxis(Axis::Vertical), 0);

    Push({.type = SDL_QUIT});
    // Called directly, because Frame() asserts that the pump returns true.
    EXPECT_FALSE(PumpEvents());
}

} // namespace
} // namespace stillpoint
