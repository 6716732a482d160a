#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "level/weapons/WeaponType.h"

namespace stillpoint {

class Enemy;

/// A hit box: the player's fists or swing, a thrown weapon, or an enemy's knife. It acts through the box collider on
/// its object.
class PlayerTrigger : public Component {
public:
    void OnFrame() override;
    void OnContact(Collider& other) override;

    /// Begins a blow, which also strikes what the last one is still touching.
    void OpenBox();
    void CloseBox();

    /// WEAPON_0 for the fists, which wear an enemy down; any other kills at once.
    WeaponType Type = WeaponType::WEAPON_0;
    /// Contacts count only meanwhile.
    bool Active = true;
    /// The box is an enemy's.
    bool Enemy = false;
    /// It has touched something while active.
    bool Hit = false;

private:
    void StrikeEnemy(stillpoint::Enemy& enemy, Object& part);
    void StrikeBoss(Object& part);
    std::string WeaponName() const;
};

} // namespace stillpoint
