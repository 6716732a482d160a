/*
 * Steps an engine by hand, a tenth of a second at a time, and checks where clips, played singly or
 * as animator states, have put "Part" and its root. The fixture makes both objects, a test adds a
 * player or an animator to the root, and tracks find their objects by path from there. Since Slide
 * moves evenly, the x of "Part" tells how far a clip has got.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "support/TestEngine.h"

namespace stillpoint {
namespace {

constexpr float kTolerance = 1e-3f;

/// Moves "Part" along x at an even pace.
Clip Slide(float seconds, float from, float to) {
    return Clip(seconds).Position("Part", {{0, {from, 0, 0}}, {seconds, {to, 0, 0}, Ease::Linear}});
}

class Animation : public testing::Test {
protected:
    void Tenths(int count) { mEngine.Step(count, 0.1f); }
    float X() const { return mPart.LocalPosition().x; }

    // Members initialise in the order they are declared, so the engine comes before the two
    // objects made in its scene.
    TestEngine mEngine;
    Object& mRoot = Scene::Get().Create("Root");
    Object& mPart = mRoot.AddChild("Part");
};

TEST_F(Animation, DrivesEveryKindOfTrackAndSkipsMissingObjects) {
    float opacity = 0;
    Clip clip = Slide(1, 0, 10);
    // The empty path is the root itself. Angles blend as plain numbers, so 540 degrees is at 270
    // halfway, while Rotation takes the short way from 350 to 50 and is at 20.
    clip.Angles("", {{0, {}}, {1, {0, 540, 0}, Ease::Linear}})
        .Rotation("Part", {{0, AngleAxis(350, kUp)}, {1, AngleAxis(50, kUp)}})
        .Size("Part", {{0, 0}, {1, 4, Ease::In}})
        .Active("Part", {{0, true}, {0.55f, false}})
        .Value("Part", [&](Object&, float value) { opacity = value; }, {{0.7f, 0.25f}, {1, 1}})
        .Size("Nobody", {{0, 2}});
    mRoot.Add<ClipPlayer>().AddClip("All", clip).Play();
    Tenths(5);
    EXPECT_NEAR(X(), 5, kTolerance);
    EXPECT_NEAR(mRoot.LocalEuler().y, 270, 0.1f);
    EXPECT_NEAR(mPart.LocalEuler().y, 20, 0.1f);
    EXPECT_NEAR(mPart.LocalScale().z, 1, kTolerance);
    EXPECT_EQ(opacity, 0.25f);
    EXPECT_TRUE(mPart.IsActive());
    Tenths(1);
    EXPECT_FALSE(mPart.IsActive());
    mPart.Destroy();
    Tenths(6);
    EXPECT_FALSE(mRoot.Get<ClipPlayer>()->IsPlaying());
}

TEST_F(Animation, CrossFadeIsCurrentAtOnceAndBlendsOverAShareOfTheOldState) {
    Animator& animator = mRoot.Add<Animator>().AddState("Long", Slide(4, 2, 2)).AddState("Short", Slide(1, 10, 10));
    animator.Play("Long");
    // The fade is a share of the state being left: 0.1 of 4 seconds is 0.4, so after 0.2 x is
    // midway between 2 and 10.
    animator.CrossFade("Short", 0.1f);
    animator.CrossFade("Unknown", 0);
    EXPECT_TRUE(animator.IsInState("Short"));
    EXPECT_NEAR(X(), 2, kTolerance);
    Tenths(2);
    EXPECT_NEAR(X(), 6, kTolerance);
    Tenths(2);
    EXPECT_NEAR(X(), 10, kTolerance);
    animator.CrossFade("Short", 0);
    EXPECT_EQ(animator.NormalizedTime(), 0);
}

TEST_F(Animation, StatesExitLoopOrLetGo) {
    Animator& animator = mRoot.Add<Animator>();
    animator.AddState("Attack", Slide(0.25f, 0, 1), "Idle")
        .AddState("Idle", Slide(1, 0, 10).Loop())
        .AddState("Fall", Slide(0.25f, 0, 3));
    animator.DefaultState = "Attack";
    Tenths(2);
    EXPECT_EQ(animator.CurrentState(), "Attack");
    Tenths(12);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    // Of the 1.4 seconds so far "Attack" took 0.25, and the overshoot is carried into "Idle": 1.15
    // loops, which puts x at 0.15 of 10.
    EXPECT_NEAR(animator.NormalizedTime(), 1.15f, kTolerance);
    EXPECT_NEAR(X(), 1.5f, kTolerance);

    animator.Play("Fall");
    Tenths(3);
    EXPECT_EQ(X(), 3);
    // A finished state with no exit stays current but stops writing, so a position set from
    // outside holds.
    mPart.SetLocalPosition({7, 0, 0});
    Tenths(1);
    EXPECT_EQ(animator.CurrentState(), "Fall");
    EXPECT_EQ(X(), 7);
}

TEST_F(Animation, FollowsSpeedAndTimeScaleUnlessOnRealTime) {
    Animator& animator = mRoot.Add<Animator>().AddState("Walk", Slide(10, 0, 10));
    animator.Play("Walk");
    animator.Speed = 2;
    Time::Get().SetScale(0.25f);
    Tenths(10);
    EXPECT_NEAR(X(), 0.5f, kTolerance);
    animator.RealTime = true;
    Tenths(10);
    // Real time drops the scale but keeps the speed, so the second adds 2 to the earlier 0.5.
    EXPECT_NEAR(X(), 2.5f, kTolerance);
}

TEST_F(Animation, ACopyPlaysOnItsOwnObjectsAndHidingStopsIt) {
    mRoot.Add<ClipPlayer>().AddClip("Slide", Slide(1, 0, 10)).Play();
    Tenths(2);
    Object& copy = Scene::Get().Copy(mRoot, nullptr);
    copy.Get<ClipPlayer>()->PlayOnEnable = true;
    mRoot.SetActive(false);
    mRoot.SetActive(true);
    Tenths(5);
    EXPECT_NEAR(X(), 2, kTolerance);
    EXPECT_NEAR(copy.Find("Part")->LocalPosition().x, 5, kTolerance);
}

} // namespace
} // namespace stillpoint
