/*
 * Bakes a navigation mesh from simple scenery, then steps agents over it or asks it for paths
 * directly. The fixture joins a test engine with a floor, and each test adds its blocks before
 * calling Bake, because the mesh is made from what stands under Root at that moment.
 */
#include "engine/Scenery.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "support/TestEngine.h"

namespace stillpoint {
namespace {

// The engine must stay ahead of Scenery in the base list, as Scenery creates its root in the scene
// while it is constructed. The using line is needed because testing::Test has a Run of its own,
// which would make the name ambiguous.
struct NavigationTest : testing::Test, TestEngine, Scenery {
    using TestEngine::Run;

    const NavMesh& Bake() { return Root.Add<NavSurface>(std::make_shared<NavMesh>(Root)).Mesh(); }

    static NavAgent& Agent(Vec3 position) {
        Object& object = Scene::Get().Create("Agent");
        object.SetPosition(position);
        return object.Add<NavAgent>();
    }
};

TEST_F(NavigationTest, AnAgentWalksRoundAWallAndUpARampToAMovingGoal) {
    Block({-6, 0, -5}, {6, 3, -4.9f});
    Ramp(2, 6, 1.5f);
    Block({-2, 0, 6}, {2, 1.5f, 12});
    Bake();
    NavAgent& agent = Agent({0, 0.7f, -8});
    agent.BaseOffset = 0.7f;
    float widest = 0;
    for (int frame = 0; frame < 330; ++frame) {
        // The goal shifts by a millimetre each frame, so the agent must keep its progress while
        // its destination is set again and again. Its height is the platform's 1.5 plus the base
        // offset of 0.7.
        agent.SetDestination({0.001f * static_cast<float>(frame % 2), 2.2f, 10});
        Step();
        widest = std::max(widest, std::abs(agent.Owner().Position().x));
    }
    // The wall ends at x = 6, so this proves a detour with room for the agent's body.
    EXPECT_GT(widest, 6.3f);
    EXPECT_TRUE(IsNear(agent.Owner().Position(), {0, 2.2f, 10}, 0.3f));
    EXPECT_NEAR(agent.Owner().Position().y, 2.2f, 0.005f);
}

TEST_F(NavigationTest, AgentsPassEachOtherAndLeaveAStoppedOneWhereItIs) {
    Bake();
    NavAgent &north = Agent({0, 0, -5}), &south = Agent({0, 0, 5}), &standing = Agent({0, 0, 2});
    north.SetDestination({0, 0, 8});
    south.SetDestination({0, 0, -8});
    south.StoppingDistance = 2;
    standing.SetDestination({9, 0, 9});
    standing.IsStopped = true;
    for (int frame = 0; frame < 210; ++frame) {
        Step();
        for (const NavAgent* other : {&south, &standing}) {
            ASSERT_GT(Distance(north.Owner().Position(), other->Owner().Position()), 0.5f);
        }
    }
    EXPECT_TRUE(IsNear(north.Owner().Position(), {0, 0, 8}, 0.3f));
    EXPECT_NEAR(Distance(south.Owner().Position(), Vec3(0, 0, -8)), 2, 0.15f);
    // Compared exactly: the passing agents may not nudge a stopped one at all, even though it has
    // a destination.
    EXPECT_EQ(standing.Owner().Position(), Vec3(0, 0, 2));
}

TEST_F(NavigationTest, AgentsThatMeetAtANarrowGapDoNotWaitForEachOther) {
    Block({-20, 0, 0}, {-0.55f, 2, 1});
    Block({0.55f, 0, 0}, {20, 2, 1});
    Bake();
    // Four agents head at once for a gap 1.1 wide, whose far side is at z = 1.
    for (const float x : {-3.0f, -1.0f, 1.0f, 3.0f}) Agent({x, 0, -2}).SetDestination({x, 0, 10});
    Run(7);
    for (const NavAgent* agent : Scene::Get().Running<NavAgent>()) EXPECT_GT(agent->Owner().Position().z, 2);
}

TEST_F(NavigationTest, APathClimbsStepsButEndsBelowAPlatformWithout) {
    // Each block starts 0.4 further on and is 0.25 higher than the one before, which makes a
    // staircase up to a height of 1.
    for (const float step : {1, 2, 3, 4}) Block({-2, 0, step * 0.4f}, {2, step * 0.25f, 8});
    Block({10, 0, 0}, {16, 1, 8});
    const NavMesh& mesh = Bake();
    EXPECT_TRUE(IsNear(mesh.FindPath({0, 0, -5}, {0, 1, 6}).back(), {0, 1, 6}));
    // The platform is as high as the stairs but has no way up, so the path ends on the floor. A
    // goal beyond the floor's edge gives an empty path instead.
    EXPECT_NEAR(mesh.FindPath({0, 0, -5}, {13, 1, 4}).back().y, 0, 0.01f);
    EXPECT_TRUE(mesh.FindPath({0, 0, -5}, {99, 0, 0}).empty());
}

} // namespace
} // namespace stillpoint
