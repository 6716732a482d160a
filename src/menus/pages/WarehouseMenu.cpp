/*
 * Switches between three tabs and keeps the slots' marks, the title and GameGlobal's current
 * selections in step with what is stored. Both a tab change and a changed selection end in
 * FlushSelected. It redraws the open tab alone; a hidden one catches up when OpenTab shows it.
 */
#include "menus/pages/WarehouseMenu.h"

#include "core/GameGlobal.h"
#include "core/Language.h"
#include "menus/ButtonSound.h"
#include "menus/pages/MenuManager.h"

namespace stillpoint {

std::vector<WarehouseItem*> WarehouseMenu::SlotsOf(Object& tab) {
    return tab.Find("FrameImage/Scroll View/Viewport/Content")->AllInChildren<WarehouseItem>();
}

void WarehouseMenu::InitItem(Object& tab) {
    // Init may reorder the slots under their parent. The loop runs over the list taken beforehand,
    // so each slot is still visited once. Owned items therefore end up in front in reverse order.
    for (WarehouseItem* slot : SlotsOf(tab)) slot->Init();
}

void WarehouseMenu::_Init() {
    for (const Ref<Object>& tab : {WeaponObject, EffectObject, AvaterObject}) InitItem(*tab);
    OnClickWithSound(*ReturnButton, [] { MenuManager::instance->ToMainMenu(); });
    for (const Ref<Button>& button : WeaponButtons) OnClickWithSound(*button, this, &WarehouseMenu::OpenWeapon);
    for (const Ref<Button>& button : EffectButtons) OnClickWithSound(*button, this, &WarehouseMenu::OpenEffect);
    for (const Ref<Button>& button : AvaterButtons) OnClickWithSound(*button, this, &WarehouseMenu::OpenAvater);
    OpenWeapon();
}

void WarehouseMenu::OnFrame() {
    CoinText->Value = GameGlobal::instance->GetStringCoin();
}

void WarehouseMenu::OpenTab(const Ref<Object>& shown) {
    // Must come before FlushSelected, which tells the open tab by its active state.
    for (const Ref<Object>& tab : {WeaponObject, EffectObject, AvaterObject}) tab->SetActive(tab == shown);
    FlushSelected();
}

void WarehouseMenu::FlushSelected() {
    const auto flushIfShown = [this](Object& tab, const char* titleKey) {
        if (!tab.IsActive()) return;
        TitleText->Value = Language::Get(titleKey);
        for (WarehouseItem* slot : SlotsOf(tab)) slot->FlushSelected();
    };
    flushIfShown(*WeaponObject, "warehouse_title_weapon");
    flushIfShown(*EffectObject, "warehouse_title_effect");
    flushIfShown(*AvaterObject, "warehouse_title_avater");

    GameGlobal& global = *GameGlobal::instance;
    // With no stored weapon or effect the current one stays. The looks are taken over as they are.
    global.SelectedWeapon = global.GetSelectedWeaponItem().value_or(global.SelectedWeapon);
    global.SelectedEffect = global.GetSelectedEffectItem().value_or(global.SelectedEffect);
    global.SelectedAvater = global.GetSelectedAvaterItem();
}

} // namespace stillpoint
