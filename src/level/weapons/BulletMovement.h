#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "level/weapons/WeaponType.h"

namespace stillpoint {

class RigidBody;

/// Flies a bullet, pellet or thrown piece straight on, until it hits something or is out of range.
class BulletMovement : public Component {
public:
    void Init(float speed, float distance, Vec3 position, std::string weaponName, bool isEnemy);
    bool IsEnemy() const { return mEnemy; }
    Vec3 Velocity() const { return Owner().Forward() * mSpeed; }

    void OnStart() override { _Init(); }
    void OnFrame() override;
    void OnContact(Collider& other) override;

    // Set by the template

    /// WEAPON_7 spins the model.
    WeaponType Type = WeaponType::WEAPON_2;
    /// Where it hits anything but an enemy; may be empty.
    Template HitParticlePrefab;
    /// Where it hits an enemy.
    Template HitHeadParticlePrefab;
    Ref<Object> Model;
    /// One of the two is shown, by who fired: a dropped rifle goes on firing the same template.
    Ref<Object> PlayerLook;
    Ref<Object> EnemyLook;

private:
    void _Init();
    void ContactOfEnemyShot(const Object& touched);
    void ContactOfPlayerShot(Object& touched);
    /// Ends the flight with the selected defeat effect, or else with this one.
    void End(const Template& effect);

    float mSpeed = 0;
    float mDistance = 0;
    Ref<RigidBody> mRigidbody;
    /// Where the range is measured from.
    Vec3 mPosition{0};
    bool mIsInit = false;
    bool mEnemy = false;
    std::string mWeaponName;
    bool _IsInit = false;
};

} // namespace stillpoint
