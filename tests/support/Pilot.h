#pragma once

#include <optional>

#include "support/TestGame.h"

namespace stillpoint {

/// Plays a level with two thumbs: the left on the stick, the right looking and pressing buttons. It reads the scene as
/// a player sees it, and changes it by touches alone.
class Pilot {
public:
    explicit Pilot(TestGame& game) : mGame(game) {}

    // What the thumbs do in the next frame. Call them before every frame; they run none.

    /// Pushes the stick toward a direction of the world; the zero vector lets it go.
    void Steer(Vec3 direction);
    /// Steers along the shortest walk to a point.
    void SteerTo(Vec3 point);
    /// Drags the view toward a point. True when the crosshair is on it already.
    bool Look(Vec3 point);
    /// Lifts both thumbs.
    void Rest();

    // Whole actions. They run the frames that they take, and give false when they did not succeed in time.

    /// Ends within that distance of the point, measured along the ground.
    bool WalkTo(Vec3 point, float within = 0.3f, float mostSeconds = 30);
    bool AimAt(Vec3 point);
    /// Taps the attack button once the arm is ready. Where a free weapon is under the crosshair, that picks it up.
    bool Attack();
    /// Taps the throw button, and waits until the weapon has left the hand.
    bool Throw();
    /// Walks into reach of a free weapon and takes it. The hands must be empty.
    bool PickUp(const Object& weapon);
    /// One moment of a plain fist fight with the nearest opponent: closes in, aims, and punches when it can.
    void Brawl();

    /// Declines the buffs and a trial that costs an ad, takes a free trial, and waits for the intro to end.
    bool PassOpening();
    /// Does what each card of the tutorial asks, until it is over.
    bool PlayTutorial();

private:
    /// A finger that holds a control.
    struct Thumb {
        int Finger;
        std::optional<Vec2> Position;
    };

    /// True when the thumb holds its control; otherwise it is put down at `home`, or lifted for a fresh try.
    bool Grip(Thumb& thumb, bool held, Vec2 home);
    void Slide(Thumb& thumb, Vec2 position);
    void Lift(Thumb& thumb);
    void AnswerTutorialCard();

    TestGame& mGame;
    Thumb mLeft{0, {}};
    Thumb mRight{1, {}};
    /// The degrees of yaw that Look asked for, and after which frame: the stick pushes relative to the turned body.
    float mTurn = 0;
    std::uint64_t mTurnFrame = 0;
};

/// The corners of the player's shortest walk to the ground nearest to a point, or as near to it as walking gets.
std::vector<Vec3> PathTo(Vec3 point);
/// The direction in which that walk sets off.
Vec3 HeadingFor(Vec3 point);
/// The nearest living enemy or boss, or null.
Object* NearestOpponent();
/// The middle of an enemy's trunk or of the boss, and the origin of anything else.
Vec3 AimPointOf(const Object& target);
/// The name of the tutorial's card that is up, such as "Help3"; empty when there is none.
std::string ShownTutorialCard();

} // namespace stillpoint
