#include "app/StepOrder.h"

#include "core/AudioManager.h"
#include "core/GameGlobal.h"
#include "engine/scene/Scene.h"
#include "level/enemies/Enemy.h"
#include "level/enemies/EnemyGirl.h"
#include "level/hud/CameraControl.h"
#include "level/hud/HUDCanvas.h"
#include "level/hud/JoyStickControl.h"
#include "level/player/Player.h"
#include "level/player/PlayerHit.h"
#include "level/tutorial/GameHelp.h"
#include "level/weapons/Weapon.h"
#include "level/weapons/WeaponManager.h"
#include "menus/pages/MenuManager.h"
#include "menus/panels/GameMenu.h"

namespace stillpoint {

void DeclareStepOrder(Scene& scene) {
    scene.SetStepOrder({
        typeid(GameGlobal),
        // Before the menu, which unmutes only the music: this way switching music on brings the sounds back too.
        typeid(AudioManager),

        // The menu scene. Its manager hides the cover before that can start.
        typeid(MenuManager),

        // A level scene. The stick's start needs the look control and the HUD, and the player's needs all of these.
        typeid(CameraControl),
        typeid(HUDCanvas),
        typeid(PlayerHit),
        typeid(JoyStickControl),
        typeid(WeaponManager),
        typeid(GameMenu),
        // Before the player, whose win and wave tests must find every enemy counted.
        typeid(Enemy),
        typeid(EnemyGirl),
        typeid(Player),
        // After the player, so that where the tutorial turns the view it has the last word.
        typeid(GameHelp),
        typeid(Weapon),
    });
}

} // namespace stillpoint
