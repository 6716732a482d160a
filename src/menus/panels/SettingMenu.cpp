/*
 * Fills the settings panel from GameGlobal and writes each change at once to both GameGlobal and
 * the Store, so closing has nothing left to save. In a level the closing runs through GameMenu's
 * SettingsSlide: a tap on Close turns In into Out and starts a timer, and when that fires, Out
 * becomes Away and play resumes. Without a Player the panel is simply hidden.
 */
#include "menus/panels/SettingMenu.h"

#include "core/GameGlobal.h"
#include "core/StoreKeys.h"
#include "engine/scene/Prefab.h"
#include "engine/store/Store.h"
#include "level/player/Player.h"
#include "menus/ButtonSound.h"
#include "menus/Flags.h"
#include "menus/panels/CountryItem.h"
#include "menus/panels/GameMenu.h"
#include "menus/panels/Panels.h"
#include "tables/GameData.h"

namespace stillpoint {
namespace {

void StoreName(const std::string& name) {
    Store::Get().SetString(kPlayerNameKey, name);
    GameGlobal::instance->PlayerName = name;
}

} // namespace

void SettingMenu::_Init() {
    mMusic = GameGlobal::instance->Music;
    mShock = GameGlobal::instance->Shock;
    ShowSwitches();
    Close->OnClick.Add(this, &SettingMenu::OnCloseClick);
    Music->OnClick.Add(this, &SettingMenu::OnMusicClick);
    Shock->OnClick.Add(this, &SettingMenu::OnShockClick);
    NameButton->OnClick.Add(this, &SettingMenu::OnNameClick);
    CountryButton->OnClick.Add(this, &SettingMenu::OnCountryClick);
    if (QuitGame) QuitGame->OnClick.Add(this, &SettingMenu::OnQuitClick);

    NameInputField->SetValue(GameGlobal::instance->PlayerName);
    NameInputField->OnEndEdit.Add(StoreName);
    CountryScrollView->SetActive(false);
    FillCountryList();
}

// The caption and the flag are blanked first, so a stored code that matches no entry leaves them
// that way. A matching entry fills them while the rows are built.
void SettingMenu::FillCountryList() {
    const std::string& chosen = GameGlobal::instance->PlayerCountry;
    CountryText->Value.clear();
    CountryImage->Owner().SetActive(false);
    for (const CountryEntry& country : GameData::CountryList) {
        Object& row = CreatePrefab("Prefabs/Menu/CountryItem");
        row.Get<CountryItem>()->Init(std::string(country.Name), std::string(country.Code), country.Code == chosen);
        row.SetParent(CountryScrollViewContent.Get(), Keep::Local);
        if (country.Code == chosen) ShowCountry(country);
    }
}

void SettingMenu::ShowSwitches() {
    MusicOn->SetActive(mMusic);
    MusicOff->SetActive(!mMusic);
    ShockOn->SetActive(mShock);
    ShockOff->SetActive(!mShock);
}

void SettingMenu::ShowCountry(const CountryEntry& country) {
    CountryText->Value = country.Name;
    ShowCountryFlag(*CountryImage, std::string(country.Code));
}

// An unknown code still goes to the rows, but the caption, the setting and the Store keep the
// country they had.
void SettingMenu::FlushCountrySelected(const std::string& selectedCode) {
    for (CountryItem* row : CountryScrollViewContent->AllInChildren<CountryItem>()) row->SetSelected(selectedCode);
    const auto country = std::ranges::find(GameData::CountryList, selectedCode, &CountryEntry::Code);
    if (country == GameData::CountryList.end()) return;
    ShowCountry(*country);
    GameGlobal::instance->PlayerCountry = selectedCode;
    Store::Get().SetString(kPlayerCountryKey, selectedCode);
}

// Runs kCloseSeconds after a tap on Close and acts only while the slide is still Out. If the state
// has changed in that half second, the pause is left alone.
void SettingMenu::Pause() {
    // The player may have paused again since the tap that asked for this.
    GameMenu::Sliding& slide = GameMenu::instance->SettingsSlide;
    if (slide != GameMenu::Sliding::Out) return;
    slide = GameMenu::Sliding::Away;
    Player::instance->GamePause = false;
}

// The new value comes from `shown` alone and is copied to `setting`, so the two agree after each
// tap. ShowSwitches reads the members that `shown` refers to, so it must follow the assignment.
void SettingMenu::Flip(bool& shown, bool& setting, const char* key) {
    setting = shown = !shown;
    ShowSwitches();
    Store::Get().SetInt(key, setting ? 1 : 0);
    PlayButtonSound();
}

void SettingMenu::OnCloseClick() {
    GameMenu::Sliding& slide = GameMenu::instance->SettingsSlide;
    if (Player::instance && slide != GameMenu::Sliding::In) {
        // Already on its way out, or play no longer waits for it (a panel has opened over it): the pause is not ours.
        if (slide == GameMenu::Sliding::Away) Owner().SetActive(false);
    } else if (Player::instance) {
        // Pause ignores the other states, so Out must be set before the timer fires. A second tap
        // then finds Out and only clicks.
        slide = GameMenu::Sliding::Out;
        CallLater(kCloseSeconds, &SettingMenu::Pause);
        panels::PlayTransition(transition::kSettingsOut);
    } else {
        Owner().SetActive(false);
    }
    PlayButtonSound();
}

void SettingMenu::OnMusicClick() {
    Flip(mMusic, GameGlobal::instance->Music, kMusicKey);
}

void SettingMenu::OnShockClick() {
    Flip(mShock, GameGlobal::instance->Shock, kShockKey);
}

void SettingMenu::OnNameClick() {
    // An empty field keeps the old name.
    if (!NameInputField->Value().empty()) StoreName(NameInputField->Value());
    PlayButtonSound();
}

void SettingMenu::OnCountryClick() {
    CountryScrollView->SetActive(!CountryScrollView->IsActive());
    PlayButtonSound();
}

void SettingMenu::OnQuitClick() {
    // The callback has nothing to do, since QuitGameTip leaves the level itself.
    GameGlobal::instance->ShowQuitGameTip([] {});
    PlayButtonSound();
}

} // namespace stillpoint
