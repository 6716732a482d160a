/*
 * Takes a test from a fresh start to the main page and taps through the menus, running the game on
 * after each step so that windows can open.
 */
#include "menus/MenuGame.h"

namespace stillpoint {
namespace {

TestGameSetup AfterTutorials(TestGameSetup setup) {
    // try_emplace keeps a value that the test has saved itself, so a test can still ask for a
    // tutorial.
    setup.Saved.try_emplace("GameHelpMenu1", 1);
    setup.Saved.try_emplace("GameHelpMenu2", 1);
    return setup;
}

} // namespace

MenuGame::MenuGame(TestGameSetup setup) : TestGame(AfterTutorials(std::move(setup))) {
    PassCover();
}

void MenuGame::PassCover() {
    Boot();
    // Tap runs 0.4 seconds itself, so the menu has 1.7 in all to replace the cover.
    Tap("StartButton");
    Run(1.3f);
}

void MenuGame::Reopen() {
    Restart();
    PassCover();
}

void MenuGame::Tap(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
        EXPECT_TRUE(Touch.TapButton(button)) << button << " is not among " << testing::PrintToString(ReachableNames());
        Run(0.4f);
    }
}

void MenuGame::TapWithTwoFingers(std::string_view button) {
    // ASSERT stops here, before a missing button would be dereferenced.
    ASSERT_TRUE(FindButton(button)) << button;
    const Vec2 place = CenterOf(*FindButton(button));
    for (const int finger : {0, 1}) Touch.Down(finger, place);
    Step();
    for (const int finger : {0, 1}) Touch.Up(finger);
    Step();
}

void MenuGame::OpenBox() {
    Tap("OpenButton");
    Run(3.5f);
    Tap("CollectButton");
}

std::vector<std::string> ReachableNames() {
    std::vector<std::string> names;
    for (const Button* button : ReachableButtons()) names.push_back(button->Owner().Name);
    return names;
}

} // namespace stillpoint
