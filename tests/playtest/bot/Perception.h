#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Object.h"
#include "level/weapons/Weapon.h"

/// A player made of rules. It reads the scene, and changes it by touches alone.
namespace stillpoint::bot {

/// Units a second. All speeds and times of a fight are in scaled time, in which nothing depends on the slow motion.
constexpr float kWalkSpeed = 5;

/// Something in straight flight.
struct Shot {
    Vec3 Position;
    Vec3 Velocity;
};

struct Foe {
    enum class Kinds { Knife, Gunner, Boss };

    Object* Body = nullptr;
    Kinds Kind = Kinds::Knife;
    Vec3 Feet;
    Vec3 Trunk;
    Vec3 Head;
    Vec3 Velocity;
    /// From its middle to where a blow meets it.
    float Radius = 0;
    /// Seconds until the knife that it has raised comes down.
    std::optional<float> StrikesIn;
    bool IsFiring = false;
    /// A shot of the player's is about to kill it.
    bool IsDoomed = false;
};

/// The line along which the boss's ray burns, or is about to.
struct Ray {
    Vec3 Origin;
    Vec3 Direction;
};

/// What there is to see of a fight in one frame.
struct View {
    Vec3 Position;
    Vec3 Eye;
    Vec3 Gaze;
    /// Null for bare fists.
    const Weapon* Held = nullptr;
    std::vector<Foe> Foes;
    std::vector<Shot> EnemyShots;
    std::optional<Ray> BossRay;
    std::vector<const Weapon*> FreeWeapons;

    /// Null for anything but a living foe.
    const Foe* FoeOf(const Object* body) const;
};

View Perceive();

/// How far one gets from a point in a direction before scenery or a barrel is in the way, up to `most`.
float FreeLength(Vec3 from, Vec3 direction, float most);
/// The point of a foe that a missile from `eye` reaches when it needs `berth` of room around its path.
std::optional<Vec3> OpenSpot(Vec3 eye, const Foe& foe, float berth);
/// The seconds, from 0 to `most`, after which a thing at `offset` that moves at `velocity` is nearest to the origin.
float TimeOfNearest(Vec3 offset, Vec3 velocity, float most);

} // namespace stillpoint::bot
