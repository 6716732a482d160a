#pragma once

#include "engine/scene/Object.h"

namespace stillpoint {

/// Runs the menu scene: shows one of its four pages, attaches tutorials and prompts to them and starts the music.
class MenuManager : public Component {
public:
    static inline Ref<MenuManager> instance;

    Ref<Object> CoverMenu;
    Ref<Object> MainMenu;
    Ref<Object> MapMenu;
    Ref<Object> WarehouseMenu;

    void ToCoverMenu();
    void ToMainMenu();
    void ToMapMenu();
    void ToWarehouseMenu();

    void OnStart() override;
    void OnFrame() override;

private:
    void ShowPage(const Ref<Object>& shown);

    bool mIsPlayBGM = false;
};

} // namespace stillpoint
