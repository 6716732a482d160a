/*
 * Feeds raw finger, mouse and key events to an Input and checks what each frame then reports.
 * Events arrive between frames, and BeginFrame turns them into what Pointers, Touches, RawAxis and
 * IsMouseHeld show. IsEditor is checked without a frame being begun.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"

namespace stillpoint {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

class InputTest : public testing::Test {
protected:
    using Seen = std::pair<int, TouchPhase>;

    std::vector<Seen> NextFrame() {
        input.BeginFrame();
        std::vector<Seen> seen;
        for (const Touch& pointer : input.Pointers()) seen.emplace_back(pointer.FingerId, pointer.Phase);
        return seen;
    }

    Input input;
};

TEST_F(InputTest, ANewFingerGetsTheLowestFreeId) {
    input.FingerDown(71, {10, 10});
    input.FingerDown(72, {20, 20});
    EXPECT_THAT(NextFrame(), ElementsAre(Seen{0, Began}, Seen{1, Began}));

    // The finger lifts and lands again within one frame. Id 0 still has to report Ended in that
    // frame, so the new touch gets 2.
    input.FingerUp(71, {10, 10});
    input.FingerDown(71, {30, 30});
    EXPECT_THAT(NextFrame(), ElementsAre(Seen{0, Ended}, Seen{1, Held}, Seen{2, Began}));

    // Id 0 is free after its Ended frame. Finger 73 takes it but is listed last, as pointers come
    // in order of arrival and not of id.
    input.FingerDown(73, {40, 40});
    EXPECT_THAT(NextFrame(), ElementsAre(Seen{1, Held}, Seen{2, Held}, Seen{0, Began}));
}

TEST_F(InputTest, ATapBetweenTwoFramesBeginsWhereItCameDownAndThenEnds) {
    input.FingerDown(1, {10, 10});
    input.FingerUp(1, {50, 60});
    EXPECT_THAT(NextFrame(), ElementsAre(Seen{0, Began}));
    EXPECT_EQ(input.Touches()[0].Position, Vec2(10, 10));
    EXPECT_THAT(NextFrame(), ElementsAre(Seen{0, Ended}));
    EXPECT_EQ(input.Touches()[0].Position, Vec2(50, 60));
    EXPECT_THAT(NextFrame(), ElementsAre());
}

TEST_F(InputTest, QuickClicksEachHoldTheMouseForAFrame) {
    for (const bool down : {true, false, true, false}) input.MouseButton(down, {5, 5});
    // Four events fill four frames, one change in each. The fifth frame shows that nothing is left
    // over.
    for (const bool held : {true, false, true, false, false}) {
        NextFrame();
        EXPECT_EQ(input.IsMouseHeld(), held);
        EXPECT_TRUE(input.Touches().empty());
    }
}

TEST_F(InputTest, TheDeviceUsedLastDecidesTheMode) {
    input.MouseButton(true, {5, 5});
    EXPECT_TRUE(input.IsEditor());
    input.FingerDown(1, {5, 5});
    // A mere move of the mouse does not count as using it, so the finger's mode stays.
    input.MouseMove({6, 6});
    EXPECT_FALSE(input.IsEditor());
    input.KeyChange(Key::W, true);
    EXPECT_TRUE(input.IsEditor());
}

TEST_F(InputTest, KeysMakeTheAxesAndOppositesCancel) {
    // W and Up together still give 1, not 2, while A and Right cancel to 0.
    for (const Key key : {Key::W, Key::Up, Key::A, Key::Right}) input.KeyChange(key, true);
    NextFrame();
    EXPECT_EQ(input.RawAxis(Axis::Vertical), 1);
    EXPECT_EQ(input.RawAxis(Axis::Horizontal), 0);

    input.KeyChange(Key::Right, false);
    NextFrame();
    EXPECT_EQ(input.RawAxis(Axis::Horizontal), -1);
}

TEST_F(InputTest, LosingTheWindowCancelsPressesAndLetsGoOfKeys) {
    input.FingerDown(1, {5, 5});
    input.MouseButton(true, {5, 5});
    input.KeyChange(Key::S, true);
    NextFrame();
    input.ReleaseAll();
    // The mouse press is listed among the pointers under kMouseId, although Touches leaves it out.
    EXPECT_THAT(NextFrame(), ElementsAre(Seen{0, Cancelled}, Seen{Input::kMouseId, Cancelled}));
    EXPECT_EQ(input.RawAxis(Axis::Vertical), 0);
}

} // namespace
} // namespace stillpoint
