#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace stillpoint {

enum class WarehouseItemTypeEnum { Weapon, Effect, Avater };

/// One slot of the warehouse.
class WarehouseItem : public Component {
public:
    WarehouseItemTypeEnum WarehouseItemType = WarehouseItemTypeEnum::Weapon;
    /// The item's key.
    std::string ItemName;
    Ref<Button> ItemButton;
    Ref<Object> ItemLock;
    Ref<Text> ItemText;
    Ref<Object> Selected;

    void Init();
    /// Marks the slot if the store has its item selected.
    void FlushSelected();
    void SetSelected(bool active);

    void OnStart() override;

private:
    /// Also moves an owned item to the front of its list.
    void FlushUnlock();
    /// What a tap on an owned item does.
    void SelectedStatus();
    void StoreLook() const;
    void FlushPage() const;
    void OnTap();

    bool mIsUnlock = false;
};

} // namespace stillpoint
