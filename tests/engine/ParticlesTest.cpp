/*
 * Plays particle systems under hand-fed time and checks the particles' places and counts. Steps
 * are sized so that emission and travel come to round figures.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "support/TestEngine.h"

namespace stillpoint {
namespace {

TEST(Particles, ABurstStartsWhereItsObjectWasMovedToAndSlowsWithTheWorld) {
    TestEngine engine;
    Object& object = Scene::Get().Create("Effect");
    auto& system = object.Add<ParticleSystem>(Emitter{.Burst = 3, .Life = {1}, .Speed = {2}, .Cone = 0}, true);
    system.Play();
    object.SetPosition({0, 5, 0});
    object.SetLocalEuler({0, 90, 0});
    Time::Get().SetScale(0.5f);
    engine.Step(11, 0.1f);
    ASSERT_EQ(system.Particles().size(), 3u);
    // Eleven steps at half scale are 0.05 seconds each. The first emits and ten move, so speed 2
    // covers 1 unit, along x because of the quarter turn made after Play.
    EXPECT_LT(Distance(system.Particles()[0].Position, {1, 5, 0}), 0.01f);
    engine.Step(11, 0.1f);
    EXPECT_FALSE(system.IsPlaying());
}

TEST(Particles, ChildSystemsFollowPlaySpeedStopAndClear) {
    TestEngine engine;
    Object& object = Scene::Get().Create("Effect");
    auto& parent = object.Add<ParticleSystem>();
    auto& child = object.AddChild("Child").Add<ParticleSystem>(Emitter{.Rate = 8, .Life = {100}});
    engine.Run(1);
    EXPECT_FALSE(child.IsPlaying());

    parent.PlaybackSpeed = 2;
    parent.Play();
    // One second at double speed is two of playback, and 8 a second gives 16. A step of 1/16 is
    // exact in binary, so no rounding can shift the count.
    engine.Step(16, 1.0f / 16);
    parent.Stop();
    engine.Run(1);
    EXPECT_EQ(child.Particles().size(), 16u);
    parent.Clear();
    EXPECT_FALSE(child.IsPlaying());
}

} // namespace
} // namespace stillpoint
