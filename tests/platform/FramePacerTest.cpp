/*
 * Checks the frame timing on given times and rates, without any real waiting.
 */
#include <gtest/gtest.h>

#include "platform/FramePacer.h"

namespace stillpoint {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, KeepsItsBeatAndDoesNotRushAfterALongFrame) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    // 25 frames a second make a 40 ms beat. The frame at 500 ms has missed it, so it starts at
    // once and the beat counts on from there, to 540.
    EXPECT_EQ(pacer.NextFrame(start + 5ms, 25), start + 40ms);
    EXPECT_EQ(pacer.NextFrame(start + 71ms, 25), start + 80ms);
    EXPECT_EQ(pacer.NextFrame(start + 500ms, 25), start + 500ms);
    EXPECT_EQ(pacer.NextFrame(start + 505ms, 25), start + 540ms);
}

TEST(FramePacer, WaitingForTheDisplayNeverCostsTheFrameRate) {
    // 24 Hz is below the 30 frames wanted, so there is no waiting; 59 Hz counts as twice 30, and
    // 144 Hz stays at the 2 asked for.
    for (const auto& [refreshRate, count] : {std::pair{0, 0}, {24, 0}, {50, 1}, {59, 2}, {60, 2}, {144, 2}}) {
        EXPECT_EQ(FramePacer::SyncCount(2, refreshRate, 30), count) << refreshRate << " Hz";
    }
}

} // namespace
} // namespace stillpoint
