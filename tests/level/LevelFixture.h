#pragma once

#include <gmock/gmock.h>

#include "core/GameGlobal.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "level/enemies/Enemy.h"
#include "level/hud/HUDCanvas.h"
#include "level/hud/JoyStickControl.h"
#include "level/player/Player.h"
#include "level/weapons/Weapon.h"
#include "level/weapons/WeaponManager.h"
#include "menus/panels/GameMenu.h"
#include "support/FlatLevel.h"
#include "support/Pilot.h"
#include "tables/GameData.h"

namespace stillpoint {

/// The real game, with a pilot at the controls and an open floor for hand-made layouts.
class LevelFixture : public testing::Test {
protected:
    /// Out of range and never moving, it keeps a level from being won. The intro turns the player to it, along +z.
    static inline const Placed kBystander{"EnemyGun", {0, 0, 28}};

    /// Starts a hand-made level and waits until it can be played and time has slowed.
    void Play(const std::vector<Placed>& layout, std::string_view sceneMode = "Normal") {
        Level.Start(Game, layout, sceneMode);
        ASSERT_TRUE(Hands.PassOpening());
        Game.Run(0.5f);
    }

    /// The same with that starting weapon at that upgrade level.
    void PlayArmed(const std::string& weapon, const std::vector<Placed>& layout, int upgradeLevel = 0,
                   std::string_view sceneMode = "Normal") {
        Game.Boot();
        GameGlobal::instance->SelectedWeapon = weapon;
        GameGlobal::instance->SetWeaponLevel(weapon, upgradeLevel);
        Play(layout, sceneMode);
    }

    /// Lets time run, by stepping to and fro on the spot, until `done`.
    bool FidgetUntil(const std::function<bool()>& done, float mostRealSeconds = 20) {
        float side = 1;
        const auto fidget = [&] {
            if (done()) return true;
            Hands.Steer(kRight * (side = -side));
            return false;
        };
        const bool happened = Game.RunUntil(fidget, mostRealSeconds);
        Hands.Rest();
        return happened;
    }

    void Fidget(float realSeconds) {
        FidgetUntil([] { return false; }, realSeconds);
    }

    void AttackAt(Vec3 point) {
        ASSERT_TRUE(Hands.AimAt(point));
        ASSERT_TRUE(FidgetUntil([] { return WeaponManager::instance->CanAttack(); }));
        ASSERT_TRUE(Hands.Attack());
    }

    static Player& Hero() { return *Player::instance; }
    static Vec3 HeroPosition() { return Hero().Owner().Position(); }
    static Weapon* Held() { return WeaponManager::instance->GetWeapon(WeaponManager::instance->NowWeapon()); }
    static bool IsHurt() { return Hero().GetHP() < 3; }
    static bool IsWon() { return GameMenu::instance->Win->IsActive(); }
    static bool IsLost() { return GameMenu::instance->Continue->IsActive(); }

    /// The component of that type that was made `index`th among those that still exist.
    template <class T>
    static T& Nth(std::size_t index = 0) {
        return *Scene::Get().All<T>().at(index);
    }

    template <class T>
    static int Count() {
        return static_cast<int>(Scene::Get().Running<T>().size());
    }

    static int CountNamed(std::string_view name) {
        const auto matches = [name](const auto& object) { return object->Name == name && object->IsActive(); };
        return static_cast<int>(std::ranges::count_if(Scene::Get().Objects(), matches));
    }

    FlatLevel Level;
    TestGame Game{{.FirstScene = ""}};
    Pilot Hands{Game};
};

} // namespace stillpoint
