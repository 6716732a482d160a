#include "playtest/monkey/WayOn.h"

#include <stdexcept>

#include "level/hud/HUDCanvas.h"
#include "level/hud/Pressing.h"
#include "level/player/Player.h"
#include "level/tutorial/GameHelp.h"
#include "menus/pages/MenuManager.h"

namespace stillpoint::playtest {
namespace {

/// Each takes about half a second, so that all of them outlast every wait in the game many times over.
constexpr int kMostTries = 400;
constexpr int kFramesPerTry = 12;

/// The buttons that lead back without an ad. The others get their turn too, only less often.
constexpr std::string_view kWaysBack[] = {"NoButton",     "SkipButton", "GetButton",    "CloseButton",
                                          "ReturnButton", "PlayButton", "NotNowButton", "Button (2)"};

bool OpensMap(TestGame& game) {
    const Ref<MenuManager> menu = MenuManager::instance;
    const Button* button = menu ? FindButton("MapButton") : nullptr;
    // The tutorial's copy of the button has the same name.
    if (!button || !button->Owner().IsWithin(*menu->MainMenu)) return false;
    game.Touch.Tap(*button);
    return menu && menu->MapMenu->IsActive();
}

/// This also answers the tutorial's look and move cards.
bool WalksAndLooks(TestGame& game, Chance& chance) {
    constexpr int kLeft = 0, kRight = 1;
    constexpr float kLeastWalk = 0.05f, kLeastTurn = 2;
    const Ref<Object> body = Player::instance->Owner();
    const Vec3 from = body->Position();
    const float yaw = body->LocalEuler().y;
    const Vec2 screen = game.Device.Size, stick = screen * Vec2(0.2f, 0.3f), look = screen * 0.6f;

    game.Touch.Down(kLeft, stick);
    // The look control considers only the first finger of those that land in one frame.
    game.Step();
    game.Touch.Down(kRight, look);
    game.Step();
    game.Touch.Move(kLeft, stick + Vec2(chance.Float(-1, 1), chance.Float(-1, 1)) * screen.y * 0.2f);
    game.Touch.Move(kRight, look + Vec2(screen.x * 0.05f, 0));
    game.Step(kFramesPerTry);
    game.Touch.Up(kLeft);
    game.Touch.Up(kRight);
    game.Step();
    return body && Length(Flat(body->Position() - from)) > kLeastWalk &&
           std::abs(SignedAngle(body->LocalEuler().y - yaw)) > kLeastTurn && !Player::instance->GamePause &&
           IsReachable(*HUDCanvas::instance->Pause);
}

void TapOn(TestGame& game, Chance& chance) {
    std::vector<Button*> buttons = ReachableButtons();
    // Pausing and resuming would revive controls that have gone dead, and so hide the fault.
    std::erase_if(buttons, [](const Button* button) { return button->Owner().Name == "Pause"; });
    const auto leadsBack = [](const Button* button) { return std::ranges::count(kWaysBack, button->Owner().Name) > 0; };
    if (std::ranges::any_of(buttons, leadsBack) && !chance.OneIn(4)) std::erase_if(buttons, std::not_fn(leadsBack));
    if (!buttons.empty()) game.Touch.Tap(*chance.Pick(buttons));
}

} // namespace

void RequireWayOn(TestGame& game, Chance& chance) {
    game.Step(2);
    for (int tries = 0; tries < kMostTries; ++tries) {
        const bool thumbsCount = IsPlayRunning() || GameHelp::IsLookCardShown() || GameHelp::IsMoveCardShown();
        if (thumbsCount ? WalksAndLooks(game, chance) : OpensMap(game)) return;
        TapOn(game, chance);
        if (!thumbsCount) game.Step(kFramesPerTry);
    }
    std::string names;
    for (const Button* button : ReachableButtons()) names += ' ' + button->Owner().Name;
    throw std::runtime_error("no touch leads on; buttons within reach:" + (names.empty() ? " none" : names));
}

} // namespace stillpoint::playtest
