#pragma once

#include "support/Pilot.h"

namespace stillpoint::playtest {

/// Who is on the field. "In view" is within the picture's frame.
struct Census {
    static Census Take();

    bool IsFullest() const;

    int Enemies = 0;
    int EnemiesInView = 0;
    int Bosses = 0;
    int BossesInView = 0;
    int Shots = 0;
    int ShotsInView = 0;
};

/// The endless mode with a player who spares every enemy, so that it fills up by its own rules. He is given a new heart
/// for each that he loses, and the boss is struck down once; all else is the game as it is played.
class Crowd {
public:
    /// Starts the mode and waits until it has brought on all that it ever will.
    explicit Crowd(TestGame& game);

    /// Call it before every frame. The player paces from side to side, which keeps time at full speed, and faces the
    /// boss across the crowd.
    void Pace();

private:
    TestGame& mGame;
    Pilot mPilot;
    Vec3 mHome{0};
    float mSide = 1;
};

} // namespace stillpoint::playtest
