#pragma once

#include <gmock/gmock.h>

#include "core/GameGlobal.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "support/TestGame.h"

namespace stillpoint {

/// The game of a player who has both menu tutorials behind them, on the main page.
class MenuGame : public TestGame {
public:
    explicit MenuGame(TestGameSetup setup = {});

    /// Taps the buttons one after the other, and lets each one's window or scripted ad run in. A button that a finger
    /// cannot reach fails the test.
    void Tap(std::initializer_list<std::string_view> buttons);
    void Tap(std::string_view button) { Tap({button}); }
    /// Both lift in the same frame, which is the last that this runs.
    void TapWithTwoFingers(std::string_view button);
    /// Opens the box of the blind-box window that is up, and collects its coins.
    void OpenBox();
    /// Starts the game anew, and goes to the main page.
    void Reopen();

private:
    void PassCover();
};

inline double Coins() {
    return GameGlobal::instance->Coin;
}

inline bool IsShown(std::string_view objectName) {
    return Scene::Get().Find(objectName) != nullptr;
}

inline bool IsInLevel() {
    return SceneLoader::Get().CurrentName() != "Menu";
}

/// The one running component of that type.
template <class T>
T& The() {
    return *Scene::Get().Running<T>().at(0);
}

/// The object names of all the buttons that a finger can reach.
std::vector<std::string> ReachableNames();

} // namespace stillpoint
