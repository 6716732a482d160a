/*
 * Turns a wished direction into the one to walk. Circle and Wander only propose one; Step has the
 * last word, as it swaps the wish for a random stroll while one runs and sends either through
 * Dodge. Wander and the strolls share mStroll, so a new pick by one redirects the other.
 */
#include "playtest/bot/Footwork.h"

#include "engine/scene/Time.h"
#include "playtest/bot/Dodging.h"

namespace stillpoint::bot {
namespace {

/// Stuck is who stays this near to one place for this many real seconds.
constexpr float kStuckRadius = 0.8f;
constexpr float kStuckSeconds = 2;
constexpr float kLongestStroll = 0.8f;
constexpr float kLeastRoom = 0.4f;

} // namespace

Footwork::Footwork(Dice& dice) : mDice(dice) {
    Stroll();
}

Vec3 Footwork::Step(const View& view, Vec3 wish) {
    // Real seconds, because scaled time hardly runs for a bot that stands still.
    mAnchoredSeconds += Time::Get().RealDelta();
    if (mAnchoredSeconds > kStuckSeconds) Stroll();
    // A running stroll drags the anchor along, so the count starts only when it ends.
    if (mStrollSeconds > 0 || Distance(view.Position, mAnchor) > kStuckRadius) {
        mAnchor = view.Position;
        mAnchoredSeconds = 0;
    }
    mStrollSeconds -= Time::Get().Delta();
    return Dodge(view, mStrollSeconds > 0 ? mStroll : wish);
}

Vec3 Footwork::Circle(const View& view, Vec3 center) {
    const Vec3 round = Normalized(Cross(kUp, center - view.Position));
    if (RoomToWalk(view, round * mCircleSense, 1) < kLeastRoom) mCircleSense = -mCircleSense;
    return round * mCircleSense;
}

Vec3 Footwork::Wander(const View& view) {
    if (RoomToWalk(view, mStroll, 1) < kLeastRoom) PickDirection();
    return mStroll;
}

void Footwork::PickDirection() {
    mStroll = AngleAxis(mDice.Float(0, 360), kUp) * kForward;
}

void Footwork::Stroll() {
    PickDirection();
    mStrollSeconds = mDice.Float(kLongestStroll / 4, kLongestStroll);
}

} // namespace stillpoint::bot
