#pragma once

#include "engine/math/Dice.h"
#include "playtest/bot/Perception.h"

namespace stillpoint::bot {

/// Turns where the bot wants to go into where it goes: out of harm's way, and loose from whatever holds it.
class Footwork {
public:
    /// It sets off on a short stroll of the dice's choosing, so that each seed plays another fight.
    explicit Footwork(Dice& dice);

    /// Call it in every frame of play. The zero vector stands still.
    Vec3 Step(const View& view, Vec3 wish);

    // Time runs only while the player moves, so these are how the bot waits.

    /// The way round a point.
    Vec3 Circle(const View& view, Vec3 center);
    /// Straight on, and off in another direction at each wall.
    Vec3 Wander(const View& view);

private:
    void Stroll();
    void PickDirection();

    Dice& mDice;
    Vec3 mStroll;
    float mStrollSeconds = 0;
    /// The place that the bot has stayed near, and for how long.
    Vec3 mAnchor;
    float mAnchoredSeconds = 0;
    /// 1 or -1.
    float mCircleSense = 1;
};

} // namespace stillpoint::bot
