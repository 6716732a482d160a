/*
 * Checks the settings panel in the menu, where choices must outlast a restart, and in a level,
 * where opening it pauses play. Menu tests begin with OpenInMenu; level tests get past the opening
 * first and then press Pause. Closing takes time: the panel slides away first and play resumes
 * after that, and several tests look into this gap. The shared fixture's Press waits long enough
 * for the slide and the resuming to finish unless a shorter time is given.
 */
#include "engine/ui/TextLayout.h"
#include "menus/panels/CountryItem.h"
#include "menus/panels/PanelFixture.h"
#include "menus/panels/SettingMenu.h"

namespace stillpoint {
namespace {

class SettingsPanelTest : public PanelFixture {
protected:
    void OpenInMenu() {
        // The game has to be booted before Panels can be used, and the panel then gets the same
        // 0.7 seconds to settle that Press allows.
        game.Boot();
        Panels().ShowSettingMenu();
        game.Run(0.7f);
    }

    static SettingMenu& Menu() { return *Panels().Setting->Get<SettingMenu>(); }

    static std::vector<std::string> MarkedCountries() {
        std::vector<std::string> names;
        for (const CountryItem* row : Scene::Get().All<CountryItem>()) {
            if (row->SelectedObject->IsActive()) names.push_back(row->CountryText->Value);
        }
        return names;
    }
};

TEST_F(SettingsPanelTest, EverySettingIsStillThereAfterARestart) {
    OpenInMenu();
    // In the menu there is nothing to quit, and no flag is shown until a country has been chosen.
    EXPECT_FALSE(Menu().CountryImage->IsRunning() || FindButton("QuitGame"));
    const bool music = Global().Music;
    const bool shock = Global().Shock;
    Press("Music");
    Press("Shock");
    game.Touch.Tap(*Menu().NameInputField);
    // The six backspaces clear the name already in the field. The new one mixes Cyrillic letters
    // with a comma, a space and a colon, which must all come back unchanged.
    game.Touch.Type(std::string(6, '\b') + "Юля, a:b");
    Press("CountryButton");
    Press("Brazil");
    // The row has to be scrolled into view first, since Press fails on a button that cannot be
    // reached.
    game.Touch.ScrollTo(*Scene::Get().All<CountryItem>()[7]->CountryButton);
    Press("Japan");
    // Brazil was chosen just before, so its mark must have gone.
    EXPECT_THAT(MarkedCountries(), testing::ElementsAre("Japan"));
    Press("CloseButton");
    EXPECT_FALSE(Panels().Setting->IsActive());

    game.Restart();
    OpenInMenu();
    // The setting was flipped once, so the mark for off now equals the old value: music that was
    // on is off.
    EXPECT_EQ(Menu().MusicOff->IsActive(), music);
    EXPECT_EQ(Menu().ShockOff->IsActive(), shock);
    EXPECT_EQ(Menu().NameInputField->Value(), "Юля, a:b");
    EXPECT_EQ(Menu().CountryText->Value, "Japan");
    EXPECT_EQ(Menu().CountryImage->Source, LoadPicture("Images/Country/jp"));
    EXPECT_THAT(MarkedCountries(), testing::ElementsAre("Japan"));
    for (const CountryItem* row : Scene::Get().All<CountryItem>()) EXPECT_TRUE(row->CountryImage->Source);
}

TEST_F(SettingsPanelTest, AnyStoredNameShowsAsTypedWithinItsFieldAndCanBeCleared) {
    // Three difficulties in one name: text that looks like markup, a byte that is not valid UTF-8,
    // and 300 wide letters.
    const std::string name = "<color=#FF0000>\xFF" + std::string(300, 'W');
    Store::Get().SetString("GamePlayerName", name);
    OpenInMenu();
    const TextLayout& shown = Menu().NameInputField->Label->Layout();
    // The first letter laid out is the bracket itself, so the tag is shown as text and not obeyed.
    EXPECT_EQ(shown.Letters.front().Character, U'<');
    EXPECT_LE(shown.EndX, shown.Area.x);

    game.Touch.Tap(*Menu().NameInputField);
    // size() counts bytes, 316 here, which is at least the number of characters, so the backspaces
    // surely empty the field.
    game.Touch.Type(std::string(name.size(), '\b') + "\n");
    // The fallback "none" tells a stored empty name from one that is not stored at all.
    EXPECT_EQ(Store::Get().GetString("GamePlayerName", "none"), "");
}

TEST_F(SettingsPanelTest, InALevelItBlocksTouchesUntilItHasSlidAwayAndPlayResumes) {
    PlayMainLevel(1);
    // The second round shows that closing leaves the panel ready to open and pause again.
    for (int round = 0; round < 2; ++round) {
        Press("Pause");
        EXPECT_FALSE(FindButton("AttackButton"));
        PressTogether("CloseButton", "CloseButton");
        // While the panel slides away, the game must stay paused and no button may be reachable in
        // any of these frames, so a tap cannot slip through to the level.
        for (int frame = 0; frame < 13; ++frame) {
            EXPECT_TRUE(IsPaused());
            EXPECT_THAT(ReachableButtons(), testing::IsEmpty());
            game.Step();
        }
        game.Run(0.15f);
        EXPECT_FALSE(IsPaused());
        EXPECT_TRUE(FindButton("AttackButton"));
    }
}

TEST_F(SettingsPanelTest, ClosingItDoesNotEndALaterPause) {
    PlayMainLevel(1);
    Press("Pause");
    Press("CloseButton", 0.3f);
    // As when the pause button is tapped in the frame between the slide's end and the resuming.
    Panels().ShowSettingMenu();
    game.Run(1);
    // The resuming left over from the first closing must not end the pause that the second opening
    // began.
    EXPECT_TRUE(IsPaused());
    Press("CloseButton");
    EXPECT_FALSE(IsPaused());
}

TEST_F(SettingsPanelTest, ItMakesWayForAPanelThatOpensOverIt) {
    PlayMainLevel(1);
    Press("Pause");
    Panels().ShowContinueMenu(10);
    game.Run(1);
    // The press works only if the settings no longer cover the other panel. Its reward must then
    // lift the whole pause, including the one the settings began.
    Press("ContinueButton");
    EXPECT_FALSE(IsPaused());
    EXPECT_TRUE(FindButton("AttackButton"));
}

TEST_F(SettingsPanelTest, QuitAsksFirst) {
    PlayMainLevel(1);
    Press("Pause");
    Press("QuitGame");
    Press("PlayButton");
    // PlayButton only turns down the question; the settings stay open and the game stays paused.
    EXPECT_TRUE(IsPaused());
    Press("QuitGame");
    Press("QuitButton");
    EXPECT_TRUE(IsInMenu() && Global().IsMenuToMap());
}

} // namespace
} // namespace stillpoint
