/*
 * Drops, throws and walks bodies through small scenes and compares where they end with positions
 * worked out from their sizes. The fixture supplies the engine, the floor and makers for a dynamic
 * box, a recording trigger and a walking character. Expected values are mostly a surface plus or
 * minus half a body, so changing a size means changing the result with it. Several tests repeat at
 * other time scales or step lengths, which must not alter the outcome.
 */
#include <span>

#include "engine/Scenery.h"
#include "engine/math/Dice.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "support/TestEngine.h"

namespace stillpoint {
namespace {

struct Feeler : Component {
    void OnContact(Collider& other) override {
        Touched.push_back(other.Owner().Name);
        // The place is noted during the contact, when the owner stands where it touched, which can
        // differ from where it ends the step.
        Places.push_back(Owner().Position());
    }

    std::vector<std::string> Touched;
    std::vector<Vec3> Places;
};

struct PhysicsTest : testing::Test, TestEngine, Scenery {
    using TestEngine::Run;

    static RigidBody& Body(Vec3 position, Vec3 size) {
        Object& object = Scene::Get().Create("Body");
        object.SetPosition(position);
        object.Add<BoxCollider>(size);
        return object.Add<RigidBody>();
    }

    static Feeler& Trigger(Vec3 position) {
        RigidBody& body = Body(position, Vec3(0.1f));
        // Kinematic, so that it stays where a test puts it instead of falling.
        body.SetKinematic(true);
        body.Owner().Get<Collider>()->IsTrigger = true;
        return body.Owner().Add<Feeler>();
    }

    /// Where a character's feet end up after walking under gravity for two seconds.
    static Vec3 Walk(Vec3 feet, Vec3 velocity, float secondsEach = kFrameSeconds) {
        Object& object = Scene::Get().Create("Walker");
        object.SetPosition(feet + kUp * 0.7f);
        auto& character = object.Add<CharacterController>(0.3f, 1.4f);
        // Rounded, because 2 divided by an inexact step such as 0.001f could otherwise lose a
        // frame.
        for (long frame = std::lround(2 / secondsEach); frame > 0; --frame) {
            character.Move(velocity * secondsEach);
            // The fall is a steady 10 a second, left out while the last move touched nothing but
            // ground.
            if (!character.LastCollisions().OnlyBelow()) character.Move(-kUp * 10.0f * secondsEach);
        }
        // Hidden so that the next walker, starting from the same place, does not bump into this
        // one.
        object.SetActive(false);
        return object.Position() - kUp * 0.7f;
    }
};

TEST_F(PhysicsTest, BodiesComeToRestOnTheFloorAtAnyTimeScale) {
    for (const float scale : {1.0f, 0.03f}) {
        Time::Get().SetScale(scale);
        // The offset in z keeps the bodies of the second pass clear of those left from the first:
        // 5 against 0.15.
        RigidBody& dropped = Body({0, 1, scale * 5}, {0.1f, 0.1f, 0.8f});
        RigidBody& buried = Body({3, -0.1f, scale * 5}, Vec3(0.4f));
        // Dividing by the scale gives both passes 1.5 seconds of game time, which is 50 real
        // seconds at 0.03.
        Run(1.5f / scale);
        EXPECT_TRUE(IsNear(dropped.Owner().Position(), {0, 0.05f, scale * 5}, 0.03f));
        EXPECT_TRUE(IsNear(buried.Owner().Position(), {3, 0.2f, scale * 5}, 0.03f));
    }
}

TEST_F(PhysicsTest, TumblingSticksDoNotSlipIntoTheSeamsOfAFloor) {
    constexpr float kTop = 5;
    // Twelve slabs side by side, with seams at multiples of 4 in z. The sticks are placed at
    // multiples of 4 too, so each starts right above a seam.
    for (int z = -24; z < 24; z += 4) Block({-30, kTop - 2, z}, {30, kTop, z + 4});
    Dice dice(1);
    std::vector<RigidBody*> sticks;
    for (int i = 0; i < 100; ++i) {
        RigidBody& stick = Body({i % 10 * 4 - 20, kTop + 1.1f, i / 10 * 4 - 20}, {0.06f, 0.12f, 0.8f});
        stick.Spin = {dice.Float(-9, 9), dice.Float(-9, 9), dice.Float(-9, 9)};
        sticks.push_back(&stick);
    }
    Step(30, Time::kLongestFrame);
    // A stick that slipped through would lie below the slabs' top, which is well above the
    // scenery's own floor.
    EXPECT_EQ(std::ranges::count_if(sticks, [](auto* stick) { return stick->Owner().Position().y < kTop; }), 0);
}

TEST_F(PhysicsTest, ASmallBoxRestsOnAHull) {
    Scene::Get().Create("Plinth").Add<HullCollider>(HullCollider::Cylinder(0.7f, 0.58f));
    RigidBody& body = Body({0, 0.43f, 0.15f}, {0.22f, 0.12f, 0.42f});
    Run(3);
    // The plinth's top is at 0.29, half its height of 0.58, and half the box's 0.12 adds 0.06.
    EXPECT_TRUE(IsNear(body.Owner().Position(), {0, 0.35f, 0.15f}, 0.03f));
}

TEST_F(PhysicsTest, AFastBodyStopsAtAThinWallUnlessItsLayerPassesThrough) {
    const Layer ghost("Ghost"), wall("Wall");
    // Two separate ways through the same wall: a pair of layers that do not touch, and a single
    // pair of colliders that ignore each other.
    Physics::Get().SetLayersTouch(ghost, wall, false);
    Collider& glass = *Block({-9, 0, 5}, {9, 9, 5.05f}).Get<Collider>();
    glass.Owner().Layer = wall;
    RigidBody *solid = &Body({0, 1, 0}, Vec3(0.1f)), *layered = &Body({1, 1, 0}, Vec3(0.1f)),
              *ignored = &Body({2, 1, 0}, Vec3(0.1f));
    layered->Owner().Layer = ghost;
    Physics::Get().IgnoreCollision(glass, *ignored->Owner().Get<Collider>());
    for (RigidBody* body : {solid, layered, ignored}) body->AddImpulse({0, 0, 28});
    Run(0.5f);
    EXPECT_LT(solid->Owner().Position().z, 5);
    // Passing 8 within half a second takes a speed above 16, at which a body covers far more than
    // the wall's 0.05 in a frame.
    EXPECT_GT(layered->Owner().Position().z, 8);
    EXPECT_GT(ignored->Owner().Position().z, 8);
}

TEST_F(PhysicsTest, ASleepingBodyFallsWhenItsSupportGoesAndFliesFromABlast) {
    Object& table = Block({-1, 0, -1}, {1, 1, 1});
    RigidBody& body = Body({0, 1.2f, 0}, Vec3(0.4f));
    // Long enough to come to rest, so that losing the table has to wake the body.
    Run(4);
    table.Destroy();
    Run(4);
    EXPECT_TRUE(IsNear(body.Owner().Position(), {0, 0.2f, 0}, 0.05f));
    body.AddExplosionImpulse(10, {-2, 0.2f, 0}, 4, 2);
    // At distance 2 of a radius of 4 half the impulse is left, 5. The lift of 2 lowers the
    // apparent centre to y = -1.8, so the push goes up at 45 degrees: 5 times 0.707 is 3.54.
    EXPECT_TRUE(IsNear(body.Velocity, {3.54f, 3.54f, 0}, 0.1f));
    Run(0.3f);
    EXPECT_GT(body.Owner().Position().y, 0.6f);
}

TEST_F(PhysicsTest, AMovingTriggerMeetsThinThingsNearestFirstWhereItReachesThem) {
    // The farther sheet is made first, so the expected order can come from distance but not from
    // age.
    Block({-1, 0, 0.6f}, {1, 2, 0.62f}).Name = "Far";
    Block({-1, 0, 0.3f}, {1, 2, 0.32f}).Name = "Near";
    Feeler& bullet = Trigger({0, 1, 0});
    // The step lets the trigger be known at its old place before the jump, which gives the sweep a
    // start.
    Step();
    bullet.Owner().SetPosition({0, 1, 1});
    Step(3);
    ASSERT_EQ(bullet.Touched, (std::vector<std::string>{"Near", "Far"}));
    // The near sheet begins at 0.3 and the trigger reaches 0.05 ahead of its centre, hence 0.25.
    EXPECT_TRUE(IsNear(bullet.Places[0], {0, 1, 0.25f}));
    EXPECT_TRUE(IsNear(bullet.Owner().Position(), {0, 1, 1}));
}

TEST_F(PhysicsTest, ATriggerThatEndsInsideAnOlderOneMeetsItAtItsSurface) {
    Trigger({0, 1, 1});
    Feeler& bullet = Trigger({0, 1, 0});
    Step();
    bullet.Owner().SetPosition({0, 1, 1});
    Step();
    ASSERT_EQ(bullet.Places.size(), 1u);
    // Both boxes reach 0.05 from their centres, so they first touch with the centres 0.1 apart.
    EXPECT_TRUE(IsNear(bullet.Places[0], {0, 1, 0.9f}, 0.02f));
}

TEST_F(PhysicsTest, ATriggerBeginsAContactEachTimeItIsSwitchedOnInsideSomething) {
    Block({-1, 0, -1}, {1, 2, 1});
    Feeler& box = Trigger({0, 1, 0});
    Step(3);
    EXPECT_EQ(box.Touched.size(), 1u);
    // Switched off and on with no step between, which must still count as a new contact.
    box.Owner().Get<Collider>()->SetEnabled(false);
    box.Owner().Get<Collider>()->SetEnabled(true);
    Step(3);
    EXPECT_EQ(box.Touched.size(), 2u);
}

TEST_F(PhysicsTest, RaysReportTheBodyAndOverlapsTheCollider) {
    const Layer layer("Target");
    RigidBody& body = Body({0, 1, 5}, Vec3(0.5f));
    Object& part = body.Owner().AddChild("Part", {0, 0, -1});
    Collider& sphere = part.Add<SphereCollider>(0.5f);
    part.Layer = layer;
    Physics& physics = Physics::Get();

    const auto hit = physics.Raycast({0, 1, 0}, kForward, 20, {layer});
    ASSERT_TRUE(hit);
    // The layer is matched on the part that carries the collider, yet the hit names the object
    // that owns the body.
    EXPECT_EQ(hit->Target, &body.Owner());
    // The part is at z = 4 and its sphere has a radius of 0.5, so the surface is at 3.5.
    EXPECT_NEAR(hit->Distance, 3.5f, 1e-3f);
    EXPECT_FALSE(physics.Raycast({0, 1, 0}, kForward, 3.4f, {layer}));
    // A ray that starts inside a collider does not hit it.
    EXPECT_FALSE(physics.Raycast(part.Position(), kForward, 20, {layer}));
    EXPECT_EQ(physics.OverlapSphere({0, 1, 0}, 3.6f, {layer}), std::vector{&sphere});
    EXPECT_TRUE(physics.OverlapSphere({0, 1, 0}, 3.4f, {layer}).empty());
    part.SetActive(false);
    EXPECT_FALSE(physics.Raycast({0, 1, 0}, kForward, 20, {layer}));
}

TEST_F(PhysicsTest, ACharacterWalksTheSameGroundInFullSpeedAndInSlowMotion) {
    struct Case {
        const char* Name;
        std::function<void()> Build;
        Vec3 Start, Velocity, End;
    };
    const Case cases[] = {
        {"out of the floor", [] {}, {0, -0.34f, 0}, {}, {0, 0, 0}},
        {"along a wall",
         [&] {
             // The character's radius of 0.3 stops it at x = 0.7, while the motion along the wall
             // goes on in full.
             Block({1, 0, -9}, {1.05f, 3, 20});
         },
         {},
         {3, 0, 4},
         {0.7f, 0, 8}},
        {"up a step",
         [&] {
             // A rise of 0.28 is climbed; the table's 0.4 below is not, and the walker stops its
             // radius short of it, at 1.7.
             Block({-2, 0, 2}, {2, 0.28f, 20});
         },
         {},
         {0, 0, 5},
         {0, 0.28f, 10}},
        {"against a table",
         [&] {
             Block({-2, 0, 2}, {2, 0.4f, 20});
         },
         {},
         {0, 0, 5},
         {0, 0, 1.7f}},
        {"under a beam",
         [&] {
             // The underside is at 1, too low for a character 1.4 tall.
             Block({-2, 1, 2}, {2, 2, 20});
         },
         {},
         {0, 0, 5},
         {0, 0, 1.7f}},
        {"up a ramp",
         [&] {
             Ramp(2, 6, 2), Block({-2, 0, 6}, {2, 2, 20});
         },
         {},
         {0, 0, 5},
         {0, 2, 10}},
        {"against a steep bank", [&] { Ramp(2, 3, 3); }, {}, {0, 0, 5}, {0, 0, 1.78f}},
        {"off a ledge",
         [&] {
             Block({-2, 0, -2}, {2, 2, 2});
         },
         {0, 2, 0},
         {0, 0, 5},
         {0, 0, 10}},
    };
    for (const Case& walk : cases) {
        walk.Build();
        // One walk in three step lengths: the normal frame, a long one, and one as short as slow
        // motion gives.
        for (const float seconds : {kFrameSeconds, 0.1f, 0.001f}) {
            EXPECT_TRUE(IsNear(Walk(walk.Start, walk.Velocity, seconds), walk.End, 0.06f))
                << walk.Name << " " << seconds;
        }
        // Hides what this case built but skips the first child, the floor that Scenery added on
        // construction.
        for (Object* added : std::span(Root.Children()).subspan(1)) added->SetActive(false);
    }
}

} // namespace
} // namespace stillpoint
