/*
 * Checks that one Errand can run job after job, and that a job's handle is where its end and its
 * exception are met, either through Wait or when the handle is destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Errand.h"

namespace stillpoint {
namespace {

TEST(Errand, DoesJobAfterJobAndHandsBackWhatTheyThrow) {
    Errand errand;
    int done = 0;
    // Capturing i by reference relies on Wait, which ends the job before i changes.
    for (int i = 1; i <= 3; ++i) errand.Start([&] { done += i; }).Wait();
    EXPECT_EQ(done, 6);

    Errand::Job failing = errand.Start([] { throw std::runtime_error("no"); });
    EXPECT_THROW(failing.Wait(), std::runtime_error);
    errand.Start([&] { done = 0; }).Wait();
    EXPECT_EQ(done, 0) << "a fault is handed back once";
}

TEST(Errand, AJobThatIsNotWaitedForIsDoneBeforeItsHandleGoes) {
    Errand errand;
    bool done = false;
    {
        const Errand::Job job = errand.Start([&] {
            // The pause makes a handle that did not block on destruction show up as done still
            // being false.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            done = true;
        });
    }
    EXPECT_TRUE(done);
}

} // namespace
} // namespace stillpoint
