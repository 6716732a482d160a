#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/windows/Window.h"

namespace stillpoint {

/// Tells how a locked item of the warehouse can be had, and sells those that have a price.
class UnlockItemTip : public Window {
public:
    Ref<Text> NameText;
    Ref<Text> DescText;
    Ref<Object> AdIcon;
    Ref<Button> OkButton;
    Ref<Button> NoButton;
    Ref<Text> ButtonText;
    Ref<Image> Icon;

    void Init(const std::string& name, OnWindowClosed callback);

    void OnStart() override { _Init(); }

private:
    enum class UnlockType { None, BlindBox, Level, Coins };

    static UnlockType GetUnlockType(const std::string& name);

    void _Init();
    int Price() const;
    bool IsAffordable() const;
    void FlushBuyButton();
    void ShowAdToBlindBox();
    void OnOk();

    UnlockType mUnlockType = UnlockType::None;
    std::string mName;
};

} // namespace stillpoint
