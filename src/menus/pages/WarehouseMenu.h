#pragma once

#include "menus/pages/WarehouseItem.h"

namespace stillpoint {

/// The page that lists weapons, defeat effects and enemy looks on three tabs.
class WarehouseMenu : public Component {
public:
    Ref<Button> ReturnButton;
    Ref<Button> CoinButton;
    Ref<Text> CoinText;
    Ref<Text> TitleText;
    /// The tabs.
    Ref<Object> WeaponObject;
    Ref<Object> EffectObject;
    Ref<Object> AvaterObject;
    /// The buttons that open each tab.
    std::vector<Ref<Button>> WeaponButtons;
    std::vector<Ref<Button>> EffectButtons;
    std::vector<Ref<Button>> AvaterButtons;

    /// The slots of a tab, in their present order.
    static std::vector<WarehouseItem*> SlotsOf(Object& tab);

    void OpenWeapon() { OpenTab(WeaponObject); }
    void OpenEffect() { OpenTab(EffectObject); }
    void OpenAvater() { OpenTab(AvaterObject); }
    /// Redraws the open tab's title and marks, and hands the stored selections to GameGlobal for the next level.
    void FlushSelected();

    void OnStart() override { _Init(); }
    void OnFrame() override;

private:
    static void InitItem(Object& tab);

    void _Init();
    void OpenTab(const Ref<Object>& shown);
};

} // namespace stillpoint
