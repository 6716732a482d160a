#pragma once

#include "engine/ui/Text.h"
#include "menus/windows/Window.h"

namespace stillpoint {

/// Shows the coins that a blind box has brought. Its opener pays them when it closes.
class RewardCoin : public Window {
public:
    Ref<Text> TitleText;
    Ref<Text> CoinText;
    Ref<stillpoint::Button> Button;

    void Init(int coin, OnWindowClosed callback);

    void OnStart() override;
};

} // namespace stillpoint
