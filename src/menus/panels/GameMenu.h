#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace stillpoint {

/// The states of the HUD's animator that bring the panels in and out.
namespace transition {
constexpr const char* kSettingsIn = "HUD_MenuCanvs_Stting";
constexpr const char* kSettingsOut = "HUD_MenuCanvs_Stting_tuichu";
constexpr const char* kWinIn = "HUD_MenuCanvs_Win_jinru";
constexpr const char* kContinueIn = "HUD_MenuCanvs_Ccontinue_jinru";
constexpr const char* kFailIn = "HUD_MenuCanvs_Fail_jinru";
constexpr const char* kBuffIn = "HUD_MenuCanvs_Buff_jinru";
} // namespace transition

/// Opens the panels of a level. The menu scene has one too, with the settings panel alone.
/// All openers but that of the settings do nothing while their panel is shown.
class GameMenu : public Component {
public:
    static inline Ref<GameMenu> instance;

    void OnStart() override { _Init(); }

    /// Hides every panel.
    void Reset();
    void ShowSettingMenu();
    void ShowWinMenu(const std::string& kill, const std::string& weapon);
    /// Also does nothing while the fail panel is shown.
    void ShowContinueMenu(float time);
    void ShowFailMenu();
    void ShowBuffMenu();
    void ShowTrialMenu(const std::string& weaponName, bool free);

    /// In a level the settings hold the pause until they have slid away.
    enum class Sliding { Away, In, Out };
    Sliding SettingsSlide = Sliding::Away;
    bool IsPausedBySettings() const { return SettingsSlide != Sliding::Away; }

    // Set by the scene

    Ref<Object> Setting;
    Ref<Object> Win;
    Ref<Object> Continue;
    Ref<Object> Fail;
    Ref<Object> Buff;
    Ref<Object> Trial;

private:
    void _Init();
};

} // namespace stillpoint
