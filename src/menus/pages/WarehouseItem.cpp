/*
 * Shows whether an item is owned and selected, and turns a tap into an unlock offer, an upgrade
 * window or a new selection. Init must run first: it caches the ownership that OnTap goes by.
 * Selections are kept by GameGlobal, not by the slot, so after a change the slot asks the whole
 * page to redraw its marks.
 */
#include "menus/pages/WarehouseItem.h"

#include "core/GameGlobal.h"
#include "engine/scene/Prefab.h"
#include "menus/ButtonSound.h"
#include "menus/pages/WarehouseMenu.h"
#include "menus/windows/UnlockItemTip.h"
#include "menus/windows/WeaponUpgrade.h"

namespace stillpoint {

void WarehouseItem::Init() {
    FlushUnlock();
    OnClickWithSound(*ItemButton, this, &WarehouseItem::OnTap);
    FlushSelected();
}

void WarehouseItem::OnStart() {
    const bool isLook = WarehouseItemType == WarehouseItemTypeEnum::Avater;
    // Avater2 has no visible slot, yet StoreLook still stores it as the plain look.
    if (isLook && (ItemName == "Avater1" || ItemName == "Avater2")) Owner().SetActive(false);
}

void WarehouseItem::FlushUnlock() {
    mIsUnlock = GameGlobal::instance->IsUnlockItem(ItemName);
    ItemLock->SetActive(!mIsUnlock);
    if (!mIsUnlock) return;
    // Moving all the others to the end leaves this slot first and keeps their order: for B, A B C
    // becomes B C A and then B A C. The list is copied because the moves reorder it during the
    // loop.
    for (Object* sibling : std::vector(Owner().Parent()->Children())) {
        if (sibling != &Owner()) sibling->MakeLastChild();
    }
}

void WarehouseItem::FlushSelected() {
    const GameGlobal& global = *GameGlobal::instance;
    switch (WarehouseItemType) {
        case WarehouseItemTypeEnum::Weapon: SetSelected(global.IsSelectedWeaponItem(ItemName)); break;
        case WarehouseItemTypeEnum::Effect: SetSelected(global.IsSelectedEffectItem(ItemName)); break;
        // Two looks can be marked at once, since StoreLook may store a pair.
        case WarehouseItemTypeEnum::Avater: SetSelected(global.IsSelectedAvaterItem(ItemName)); break;
    }
}

void WarehouseItem::SetSelected(bool active) {
    Selected->SetActive(active);
    ItemText->Tint = Rgb(active ? 0x000000 : 0xFFFFFF);
}

void WarehouseItem::OnTap() {
    if (mIsUnlock) {
        SelectedStatus();
        return;
    }
    // The tip outlives this call, so the slot is held by a Ref and checked. Ownership is read
    // again because the tip may end without an unlock.
    CreatePrefab("Prefabs/Menu/UnlockItemTip").Get<UnlockItemTip>()->Init(ItemName, [slot = Ref<WarehouseItem>(this)] {
        if (!slot) return;
        slot->FlushUnlock();
        if (slot->mIsUnlock) slot->SelectedStatus();
    });
}

void WarehouseItem::SelectedStatus() {
    if (WarehouseItemType == WarehouseItemTypeEnum::Weapon) {
        CreatePrefab("Prefabs/Menu/WeaponUpgrade")
            .Get<WeaponUpgrade>()
            ->Init(ItemName, [slot = Ref<WarehouseItem>(this)] {
                // A weapon is chosen in the window, so the marks are redrawn when it calls back.
                if (slot) slot->FlushPage();
            });
        return;
    }
    // An effect or a look is changed only by choosing another.
    if (!Selected->IsActive()) {
        if (WarehouseItemType == WarehouseItemTypeEnum::Effect) {
            GameGlobal::instance->SetSelectedEffectItemEx(ItemName);
        } else {
            StoreLook();
        }
    }
    FlushPage();
}

void WarehouseItem::StoreLook() const {
    GameGlobal& global = *GameGlobal::instance;
    if (ItemName != "Avater3" && ItemName != "Avater4") {
        global.SetSelectedAvaterItemEx({ItemName});
        return;
    }
    // Each of these two skins dresses one kind of enemy. The other kind wears its partner, or the plain look.
    const std::string partner = ItemName == "Avater3" ? "Avater4" : "Avater3";
    // With Avater4 selected, choosing Avater3 stores Avater4 and Avater3; without it, Avater2 and
    // Avater3.
    global.SetSelectedAvaterItemEx({global.IsSelectedAvaterItem(partner) ? partner : "Avater2", ItemName});
}

void WarehouseItem::FlushPage() const {
    // Goes through the page because choosing one item must also unmark another slot.
    if (auto* page = Owner().GetInParents<WarehouseMenu>()) page->FlushSelected();
}

} // namespace stillpoint
