/*
 * Turns SDL's queue of events into calls on Input and Engine. PumpEvents drains the queue and
 * Handle sorts the events by type, leaving fingers and window changes to functions of their own.
 * Places are turned over on the way, because SDL measures y down from the top and the engine up
 * from the bottom.
 */
#include "platform/Events.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <optional>

#include "engine/Engine.h"
#include "engine/Host.h"
#include "engine/input/Input.h"

namespace stillpoint {
namespace {

// Atomic because a signal handler sets it. It is not set back, so after a signal PumpEvents keeps
// returning false.
std::atomic<bool> gSignalled = false;

/// By their place on the keyboard, so that the four letters form a cross in every layout.
std::optional<Key> KeyAt(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        default: return std::nullopt;
    }
}

Vec2 MousePlace(int x, int y) {
    // On a screen 720 high, a y of 100 becomes 620.
    return {x, Host::Get().ScreenSize().y - y};
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
    // Two touch screens may give their fingers the same numbers.
    const auto finger = static_cast<std::int64_t>(static_cast<std::uint64_t>(event.touchId) << 32) ^ event.fingerId;
    // SDL gives fingers as fractions of the window, so y is turned over against 1 and then scaled:
    // 0.25 on a height of 720 becomes 540.
    const Vec2 place = Vec2(event.x, 1 - event.y) * Host::Get().ScreenSize();
    if (event.type == SDL_FINGERDOWN) Input::Get().FingerDown(finger, place);
    if (event.type == SDL_FINGERMOTION) Input::Get().FingerMove(finger, place);
    if (event.type == SDL_FINGERUP) Input::Get().FingerUp(finger, place);
}

void SetMinimised(bool minimised) {
    // Lets go of held input, as its release may go unheard while the window is out of sight.
    if (minimised) Input::Get().ReleaseAll();
    Engine::Get().SetMinimised(minimised);
}

void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: SetMinimised(false); break;
        // A key let go after the focus is lost is reported to another window; without this it
        // would stay pressed here.
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::Get().ReleaseAll(); break;
    }
}

void Handle(const SDL_Event& event) {
    Input& input = Input::Get();
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
        case SDL_MOUSEMOTION: input.MouseMove(MousePlace(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.MouseButton(event.type == SDL_MOUSEBUTTONDOWN, MousePlace(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: input.MouseWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down event while a key is held, and the repeats are passed on
            // too.
            if (const auto key = KeyAt(event.key.keysym.scancode)) input.KeyChange(*key, event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
    }
}

} // namespace

bool PumpEvents() {
    const bool wantsText = Input::Get().WantsText;
    // Comes before the polling and acts only on a change, so that SDL composes text just while the
    // game wants it.
    if (wantsText && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!wantsText && SDL_IsTextInputActive()) SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events queued behind the quit are left unhandled.
        if (event.type == SDL_QUIT) return false;
        Handle(event);
    }
    return !gSignalled;
}

void CloseOnSignals() {
    // Only sets the flag, since little else is allowed in a signal handler; PumpEvents reports it
    // later.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { gSignalled = true; });
}

} // namespace stillpoint
