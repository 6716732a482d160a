/*
 * Assembles the GameMenu that holds a scene's panels. Every panel is an inactive group under one
 * canvas, filled by its own builder and stored in a field of the menu. AddHost does the part
 * common to both scenes, canvas and settings, and the level then adds the rest; later panels lie
 * above earlier ones.
 */
#include "content/screens/panels/PanelScreens.h"

#include "content/screens/kit/Kit.h"
#include "engine/scene/Scene.h"
#include "menus/panels/GameMenu.h"

namespace stillpoint::screens {
namespace {

template <class Build>
Object& AddPanel(Object& root, std::string name, Build build) {
    Object& panel = AddGroup(root, std::move(name));
    // Switched off before the builder runs, so its components join an inactive object.
    panel.SetActive(false);
    build(panel);
    return panel;
}

GameMenu& AddHost(Object& root, bool inLevel) {
    root.Add<Canvas>(order::kPanels);
    GameMenu& menu = root.Add<GameMenu>();
    menu.Setting = AddPanel(root, "Setting", [inLevel](Object& panel) { BuildSettingsPanel(panel, inLevel); });
    return menu;
}

} // namespace

void BuildMenuSettings() {
    AddHost(Scene::Get().Create("GameMenu"), false);
}

void BuildLevelPanels(Object& root) {
    GameMenu& menu = AddHost(root, true);
    menu.Win = AddPanel(root, "Win", BuildWinPanel);
    menu.Continue = AddPanel(root, "Continue", BuildContinuePanel);
    menu.Fail = AddPanel(root, "Fail", BuildFailPanel);
    menu.Buff = AddPanel(root, "Buff", BuildBuffPanel);
    // Above the buffs, so that it closes first: closing the buffs ends the pause.
    menu.Trial = AddPanel(root, "Trial", BuildTrialPanel);
}

} // namespace stillpoint::screens
