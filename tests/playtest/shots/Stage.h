#pragma once

#include "engine/scene/Object.h"
#include "playtest/shots/Album.h"
#include "support/Pilot.h"

namespace stillpoint::playtest {

constexpr int kBossLevel = 10;
constexpr int kEndless = -1;

/// A level past its intro and without its automata, with the player facing the most open ground.
class Stage {
public:
    /// A main level, counted from 0, or kEndless.
    Stage(const Album& album, int level);

    /// Creates "Prefabs/" + `kind` on the ground so far ahead and to the right, raised by `height`.
    Object& Place(const std::string& kind, float ahead, float right = 0, float height = 0, Vec3 angles = {});
    /// Runs at full speed, as if the player were walking, until `done`. Throws when that never comes.
    void Hurry(const std::function<bool()>& done);
    void Hurry(float seconds);
    void Arm(const std::string& weapon);
    /// Aims, and presses the attack button.
    void Attack(Vec3 target);

    TestGame Game;
    Pilot Thumbs{Game};

private:
    Vec3 mGround;
    Quat mFacing;
};

} // namespace stillpoint::playtest
