/*
 * Follows fingers through press, hold, lock and release, stepping the game so that each change
 * reaches the manager. Fingers are numbered by their place among the touches, not by the device's
 * own ids: 7, 8 and 9 become 0, 1 and 2.
 */
#include <gtest/gtest.h>

#include "core/TouchManager.h"
#include "support/TestGame.h"

namespace stillpoint {
namespace {

TouchManager& touches = TouchManager::instance;

TEST(TouchManager, AClaimedFingerIsPassedOverUntilItIsFreed) {
    TestGame game({.FirstScene = ""});
    const Rect zone{100, 100, 200, 200};
    game.Touch.Down(7, {150, 100});
    game.Touch.Down(8, {100, 300});
    game.Touch.Down(9, {300, 150});
    game.Step();
    // Finger 0 lies on the bottom edge, the only one that is outside.
    EXPECT_EQ(touches.IsTouch(zone, true), 1);
    touches.LockFingerId(1);
    EXPECT_EQ(touches.IsTouch(zone, true), 2);

    game.Step();
    // With true only a finger that went down in this frame counts, and these are a frame old; with
    // false a held one counts too.
    EXPECT_EQ(touches.IsTouch(zone, true), -1);
    EXPECT_EQ(touches.IsTouch(zone, false), 2);
    touches.UnlockFingerId(1);
    EXPECT_EQ(touches.IsTouch(zone, false), 1);

    game.Touch.Up(8);
    game.Step();
    EXPECT_TRUE(touches.IsTouchEnd(1));
    EXPECT_FALSE(touches.IsTouchEnd(2));
    EXPECT_EQ(touches.GetTouchPosition(1), Vec3(100, 300, 0));
    game.Step();
    EXPECT_FALSE(touches.IsTouchEnd(1));
    EXPECT_EQ(touches.GetTouchPosition(1), Vec3(0));
}

TEST(TouchManager, ResetFreesOnlyTheFirstFiveOfThirtyTwoLocks) {
    TouchManager locks;
    // Ids wrap at 32, so locking 33 locks 33 - 32 = 1. The reset then frees 1 and 4 but leaves 5
    // and 31.
    for (const int id : {33, 4, 5, 31}) locks.LockFingerId(id);
    EXPECT_TRUE(locks.IsLockFingerId(1));
    locks.TouchReset();
    for (int id = 0; id < 32; ++id) EXPECT_EQ(locks.IsLockFingerId(id), id == 5 || id == 31) << id;
}

} // namespace
} // namespace stillpoint
