/*
 * Puts together the interface over a level and the clips that move between its panels. The clips
 * find their targets by path from the HUD's object, where the Animator sits, so names in the tree
 * and in the paths have to agree. The children are built first and the transitions added last.
 */
#include "content/screens/level/LevelInterface.h"

#include "content/screens/kit/Kit.h"
#include "content/screens/kit/Motion.h"
#include "content/screens/level/LevelParts.h"
#include "content/screens/panels/PanelScreens.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/Scene.h"
#include "level/hud/CameraControl.h"
#include "menus/panels/GameMenu.h"
#include "menus/panels/SettingMenu.h"

namespace stillpoint::screens {
namespace {

const std::string kSettings = "GameMenu/Setting/View";

/// The settings pop up by themselves once their view is shown.
Clip SettingsIn() {
    Clip clip(0.1f);
    // SettingsOut leaves the shield switched on, so opening has to switch it off again.
    clip.Active(kSettings, {{0, true}}).Active(kSettings + "/Shield", {{0, false}});
    return clip;
}

Clip SettingsOut() {
    constexpr float kEnd = SettingMenu::kCloseSeconds;
    Clip clip(kEnd);
    // The frame dips by 20, then shoots up out of view while the backdrop fades. The view itself
    // is switched off only at the end, so kCloseSeconds must not be below 0.45, or the fade would
    // be cut short.
    clip.Active(kSettings + "/Shield", {{0, true}})
        .Position(kSettings + "/Frame", {{0, {0, 0, 0}}, {0.1f, {0, -20, 0}}, {0.4f, {0, 720, 0}, Ease::In}})
        .Value(kSettings + "/Backdrop", SetOpacity, {{0.1f, 1}, {0.45f, 0}})
        .Active(kSettings, {{0, true}, {kEnd, false}});
    return clip;
}

/// The panel's title drops onto it. Settings opened in the level's last second make way.
Clip PanelIn(const std::string& panel) {
    const std::string title = "GameMenu/" + panel + "/Frame/Title";
    Clip clip(0.5f);
    // The title waits unseen 90 units up, and is opaque at 0.25 seconds, while still falling.
    clip.Active(kSettings, {{0, false}})
        .Position(title, {{0.1f, {0, 90, 0}}, {0.45f, {0, 0, 0}, Ease::OutBack}})
        .Value(title, SetOpacity, {{0.1f, 0}, {0.25f, 1}});
    return clip;
}

/// For the panels that end the level: the HUD goes for good.
Clip LastPanelIn(const std::string& panel) {
    // The panels lie under "GameMenu", beside "Display", so they stay visible while the HUD and
    // the controls fade.
    return PanelIn(panel).Value("Display", SetOpacity, {{0, 1}, {0.3f, 0}});
}

} // namespace

void BuildLevelInterface() {
    Scene& scene = Scene::Get();
    scene.Create("CameraControl").Add<CameraControl>();
    BuildHitFlash(scene.Create("PlayerHit"));

    Object& hud = scene.Create("HUDCanvas");
    hud.Add<Canvas>(order::kHud);
    BuildHud(hud);
    // Has to follow BuildHud, which creates "Display".
    AddControls(*hud.Find("Display"));
    BuildLevelPanels(hud.AddChild("GameMenu"));

    Animator& transitions = hud.Add<Animator>();
    // Panels open and close at full speed even while the level's time crawls.
    transitions.RealTime = true;
    transitions.AddState(transition::kSettingsIn, SettingsIn())
        .AddState(transition::kSettingsOut, SettingsOut())
        .AddState(transition::kBuffIn, PanelIn("Buff"))
        .AddState(transition::kContinueIn, PanelIn("Continue"))
        .AddState(transition::kWinIn, LastPanelIn("Win"))
        .AddState(transition::kFailIn, LastPanelIn("Fail"));
}

void RegisterLevelScreens(Catalogue& catalogue) {
    catalogue.AddTemplate("Prefabs/HelpCanvas", BuildTutorialCards);
    catalogue.AddTemplate("Prefabs/Menu/CountryItem", BuildCountryRow);
}

} // namespace stillpoint::screens
