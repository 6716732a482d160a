#include <fmt/core.h>

#include <stdexcept>

#include "engine/Engine.h"
#include "level/player/Player.h"
#include "menus/pages/MapMenu.h"
#include "menus/pages/MapPoint.h"
#include "menus/pages/MenuHelpCanvas.h"
#include "menus/pages/MenuManager.h"
#include "menus/windows/WinRanking.h"
#include "playtest/bot/Bot.h"

namespace stillpoint::bot {
namespace {

/// Real seconds in which a way through the menus, with its ads, must be found.
constexpr float kPatience = 90;
/// Real seconds that the bot lets pass after a tap, so that what it brings up can appear.
constexpr float kTapPause = 0.3f;

template <class T>
bool IsUp() {
    return !Scene::Get().Running<T>().empty();
}

bool IsInLevel() {
    return static_cast<bool>(Player::instance);
}

/// An ad, a tutorial or the rating prompt wants an answer first.
bool IsInterrupted() {
    return Engine::Get().IsPaused() || IsUp<MenuHelpCanvas>() || FindButton("NotNowButton");
}

const Button* NextButton(const std::vector<std::string_view>& wanted) {
    if (Engine::Get().IsPaused()) return FindButton("AdContinueButton");
    if (IsUp<MenuHelpCanvas>()) {
        // A tutorial leaves one button to tap.
        const std::vector<Button*> buttons = ReachableButtons();
        return buttons.size() == 1 ? buttons.front() : nullptr;
    }
    if (const Button* notNow = FindButton("NotNowButton")) return notNow;
    for (const std::string_view name : wanted) {
        if (const Button* button = FindButton(name)) return button;
    }
    return nullptr;
}

const MapStop& StopNamed(const std::string& name) {
    for (const MapStop* stop : MapMenu::instance->Owner().AllInChildren<MapStop>()) {
        if (stop->SelectedButton->Owner().Name == name) return *stop;
    }
    throw std::runtime_error("The map has no point " + name);
}

} // namespace

void Bot::TapUntil(std::string_view goal, const std::vector<std::string_view>& buttons,
                   const std::function<bool()>& done) {
    const double deadline = mGame.Device.Now + kPatience;
    while (!done() || IsInterrupted()) {
        if (mGame.Device.Now > deadline) {
            std::string shown;
            for (const Button* button : ReachableButtons()) shown += ' ' + button->Owner().Name;
            throw std::runtime_error(fmt::format("No way to {}; the buttons are:{}", goal, shown));
        }
        if (const Button* button = NextButton(buttons)) mGame.Touch.Tap(*button);
        mGame.RunUntil([&] { return done() && !IsInterrupted(); }, kTapPause);
    }
    // A new scene starts in the frame after its load.
    mGame.Step();
}

void Bot::PassCover() {
    mGame.Boot();
    TapUntil("the main page", {"StartButton"}, [] { return IsInLevel() || FindButton("MapButton"); });
}

void Bot::EnterMainLevel(int number) {
    EnterFromMap(fmt::format("Level{}", number));
}

void Bot::EnterBranchLevel(int number) {
    EnterFromMap(fmt::format("Branch{}", number));
}

void Bot::EnterFromMap(const std::string& point) {
    TapUntil("the map", {"MapButton"}, IsUp<MapMenu>);
    const MapStop& stop = StopNamed(point);
    if (!stop.Selected->IsActive()) mGame.Touch.ScrollTo(*stop.SelectedButton);
    TapUntil(point, {point}, [&] { return stop.Selected->IsActive(); });
    TapUntil(point, {"StartButton"}, IsInLevel);
}

void Bot::EnterEndless() {
    TapUntil("the endless mode", {"EndlessButton", "ReturnButton"}, IsInLevel);
}

void Bot::Collect() {
    TapUntil("the menu", {"UnlockButton", "CollectButton", "OpenButton", "AdButton"},
             [] { return MenuManager::instance || IsUp<WinRanking>(); });
    // The page that comes up may bring an ad or a tutorial with it.
    mGame.Run(kTapPause);
    TapUntil("the menu", {}, [] { return true; });
}

void Bot::CloseRanking() {
    TapUntil("the menu", {"CloseButton"}, [] { return static_cast<bool>(MenuManager::instance); });
}

} // namespace stillpoint::bot
