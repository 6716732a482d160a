#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace stillpoint {

struct CountryEntry;

/// The settings: sound, vibration, the player's name and country, and in a level the way out.
class SettingMenu : public Component {
public:
    /// Seconds in which the panel slides off a level, before play resumes.
    static constexpr float kCloseSeconds = 0.5f;

    void OnStart() override { _Init(); }

    /// Marks, shows and stores the chosen country.
    void FlushCountrySelected(const std::string& selectedCode);
    /// Ends the level's pause.
    void Pause();

    // Set by the scene

    Ref<Button> Close;
    Ref<Button> Music;
    Ref<Button> Shock;
    Ref<Object> MusicOn;
    Ref<Object> MusicOff;
    Ref<Object> ShockOn;
    Ref<Object> ShockOff;
    Ref<InputField> NameInputField;
    Ref<Button> NameButton;
    Ref<Text> CountryText;
    Ref<Image> CountryImage;
    Ref<Button> CountryButton;
    Ref<Object> CountryScrollView;
    Ref<Object> CountryScrollViewContent;
    /// Only in a level.
    Ref<Button> QuitGame;

private:
    void _Init();
    void FillCountryList();
    void ShowSwitches();
    void ShowCountry(const CountryEntry& country);
    void Flip(bool& shown, bool& setting, const char* key);
    void OnCloseClick();
    void OnMusicClick();
    void OnShockClick();
    void OnNameClick();
    void OnCountryClick();
    void OnQuitClick();

    /// What the switches show.
    bool mMusic = false;
    bool mShock = false;
};

} // namespace stillpoint
