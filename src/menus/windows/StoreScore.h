#pragma once

#include "menus/windows/Window.h"

namespace stillpoint {

/// Asks for one to five stars, and sends a pleased player on to the store. Its buttons are silent.
class StoreScore : public Window {
public:
    /// The page with the stars.
    Ref<Object> Table1;
    /// The thanks for a low rating.
    Ref<Object> Table2;
    std::vector<Ref<Button>> StarButtons;
    std::vector<Ref<Object>> StarIcons;
    Ref<Button> NotNowButton;
    Ref<Button> SubmitButton;
    Ref<Button> OkButton;

    static void OpenAPPinMarket(const std::string& appid);

    void OnStart() override;

private:
    void SetStar(int count);
    void OnSubmit();

    int mStarCount = 0;
};

} // namespace stillpoint
