#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/windows/Window.h"

namespace stillpoint {

/// Sells upgrades of one owned weapon, and makes it the starting weapon.
class WeaponUpgrade : public Window {
public:
    Ref<Text> NameText;
    Ref<Text> DescText;
    Ref<Image> Icon;
    /// The two marks and the caption of OkButton.
    Ref<Object> AdIcon;
    Ref<Object> CoinIcon;
    Ref<Text> ButtonText;
    /// Upgrades.
    Ref<Button> OkButton;
    /// Closes.
    Ref<Button> NoButton;
    /// Equips and closes.
    Ref<Button> SelectedButton;
    Ref<Text> LevelText;
    /// One mark for each kind of upgrade.
    std::vector<Ref<Object>> LeftIcons;
    std::vector<Ref<Object>> RightIcons;
    /// The steps taken within the grade, and a highlight for the latest of them.
    std::vector<Ref<Object>> ScheduleImage1;
    std::vector<Ref<Object>> ScheduleImage2;

    void Init(const std::string& weaponName, OnWindowClosed callback);

    void OnStart() override { _Init(); }

private:
    static int GetPrice(const std::string& weaponName, int nowLevel);
    /// What an upgrade improves: 0 speed, 1 bullets, 2 throws; -1 for the fists.
    static int GetWeaponIconIndex(const std::string& weaponName);

    void _Init();
    void FlushSchedule();
    void Upgrade();
    void ShowAdToBlindBox();
    void OnOk();
    void OnSelected();

    std::string mName;
    int mMaxLevel = 30;
};

} // namespace stillpoint
