#pragma once

#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace stillpoint {

/// The hub between the cover and everything else, with the free blind box and its cooldown.
class MainMenu : public Component {
public:
    Ref<Button> ReturnButton;
    Ref<Button> SettingButton;
    Ref<Button> CoinButton;
    Ref<Button> MapButton;
    Ref<Button> EndlessButton;
    Ref<Button> WarehouseButton;
    Ref<Button> LeaderboardButton;
    Ref<Button> BoxButton;
    /// The box button's looks: cooling down, ready, and the mark for boxes that an ad still opens.
    Ref<Object> BoxButtonTimer;
    Ref<Text> BoxButtonTimerText;
    Ref<Object> BoxButtonOpen;
    Ref<Object> BoxButtonAd;
    Ref<Text> CoinText;
    Ref<Object> TitleObject;

    void OnStart() override;
    void OnFrame() override;

private:
    /// The page may be gone by the time an ad has earned the box.
    static void ToBlindBox(const Ref<MainMenu>& page);

    void SetBoxButton(bool interactable);
    void ShowAdToBlindBox();
    void OnBox();

    /// The Unix time from which the box is free again.
    std::int64_t mBlindBoxNextOpenTime = 0;
};

} // namespace stillpoint
