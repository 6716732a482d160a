#pragma once

#include "playtest/bot/Perception.h"

namespace stillpoint::bot {

/// One way to hurt a foe with what is in hand.
struct Attack {
    enum class Kinds { Blow, Shot, Throw };

    Kinds Kind = Kinds::Blow;
    /// The farthest that the bot tries it from.
    float Range = 0;
    /// Of the missile; 0 for a blow.
    float Speed = 0;
    /// The room that the missile needs around its path.
    float Berth = 0;

    bool operator==(const Attack&) const = default;

    /// The point of the foe that this attack reaches from `eye`, if any.
    std::optional<Vec3> SpotFrom(Vec3 eye, const Foe& foe) const;
};

/// What a weapon, or the fists for null, can do to a foe, the best first.
std::vector<Attack> AttacksWith(const Weapon* weapon, const Foe& foe);
bool IsSpent(const Weapon& weapon);

/// Where a walk ends, and how long it is.
struct Trip {
    Vec3 End;
    float Length = 0;
};

/// The walk that gets nearest to a point. It ends at the height of the player's eye.
Trip TripTo(const View& view, Vec3 point);
/// The shortest trip found to a place from which the attack reaches the foe.
std::optional<Trip> TripToAttack(const View& view, const Foe& foe, const Attack& attack);

} // namespace stillpoint::bot
