#include "engine/navigation/NavSurface.h"

#include <DetourCrowd.h>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/scene/Scene.h"

namespace stillpoint {
namespace {

constexpr int kMostAgents = 128;
constexpr float kWidestRadius = 1;
/// Agents that give way to each other at a gap would wait for ever. One that has crawled, below this share of its
/// speed, for kPatience seconds stops giving way for kShoveTime seconds, and shoulders its way through.
constexpr float kCrawl = 0.25f;
constexpr float kPatience = 0.7f;
constexpr float kShoveTime = 0.6f;

Vec3 AsVec3(const float* v) {
    return {v[0], v[1], v[2]};
}

Vec3 FeetOf(const NavAgent& agent) {
    return agent.Owner().Position() - kUp * agent.BaseOffset;
}

void TurnAlongVelocity(NavAgent& agent, float seconds) {
    constexpr float kSlowestFacedSpeed = 0.1f;
    if (agent.TurnSpeed <= 0 || Length(Flat(agent.Velocity)) < kSlowestFacedSpeed) return;
    Object& object = agent.Owner();
    const float yaw = ToEuler(object.Rotation()).y;
    const float wanted = SignedAngle(Degrees(std::atan2(agent.Velocity.x, agent.Velocity.z)) - yaw);
    const float most = agent.TurnSpeed * seconds;
    object.SetRotation(FromEuler({0, yaw + std::clamp(wanted, -most, most), 0}));
}

} // namespace

class NavSurface::Crowd {
public:
    explicit Crowd(NavMesh::Data& ground) : mGround(ground) { mCrowd.init(kMostAgents, kWidestRadius, &ground.Mesh); }

    void Step(float seconds) {
        std::erase_if(mMembers, [this](const Member& member) {
            const bool leaves = !member.Agent || !member.Agent->IsRunning() || IsDisplaced(member);
            if (leaves) mCrowd.removeAgent(member.Index);
            return leaves;
        });
        for (NavAgent* agent : Scene::Get().Running<NavAgent>()) {
            if (std::ranges::find(mMembers, Ref<NavAgent>(agent), &Member::Agent) == mMembers.end()) Join(*agent);
        }

        bool anyWalks = false;
        for (Member& member : mMembers) {
            Steer(member);
            anyWalks |= member.Walks;
        }
        if (!anyWalks) return;
        mCrowd.update(seconds, nullptr);
        for (Member& member : mMembers) {
            if (member.Walks) MoveObject(member, seconds);
        }
    }

private:
    struct Member {
        Ref<NavAgent> Agent;
        int Index;
        /// Where the object was when it joined or was last moved from here.
        Vec3 Feet;
        /// Where it stood on the mesh then.
        Vec3 OnMesh;
        /// The destination that the crowd was last given, and the polygon under it.
        std::optional<Vec3> Destination;
        dtPolyRef GoalPolygon = 0;
        bool Walks = false;
        /// Seconds since it began to crawl, up to the end of the shove.
        float HeldUp = 0;
    };

    /// Something else has moved the object, so it has to find its place on the mesh again.
    static bool IsDisplaced(const Member& member) { return Distance(member.Feet, FeetOf(*member.Agent)) > 0.01f; }

    void Join(NavAgent& agent) {
        const Foothold ground = mGround.NearestGround(FeetOf(agent) + kUp * (NavMesh::kWalkerHeight / 2));
        const dtCrowdAgentParams params{
            .radius = agent.Radius,
            .height = NavMesh::kWalkerHeight,
            .collisionQueryRange = agent.Radius * 8,
            .pathOptimizationRange = agent.Radius * 30,
            .separationWeight = 1,
        };
        const int index = ground ? mCrowd.addAgent(&ground.Point.x, &params) : -1;
        if (index >= 0) mMembers.push_back({agent, index, FeetOf(agent), ground.Point});
    }

    void Steer(Member& member) {
        NavAgent& agent = *member.Agent;
        dtCrowdAgent& walker = *mCrowd.getEditableAgent(member.Index);
        const std::optional<Vec3>& destination = agent.mDestination;
        member.Walks = !agent.IsStopped && destination && Distance(*destination, member.Feet) > agent.StoppingDistance;
        if (member.Walks) {
            if (member.Destination != destination) SetRoute(member, walker, *destination);
        } else {
            // It stays in the crowd, unmoved, for others to walk round.
            mCrowd.resetMoveTarget(member.Index);
            member.Destination.reset();
            member.GoalPolygon = 0;
            member.HeldUp = 0;
            agent.Velocity = {};
            std::copy_n(&member.OnMesh.x, 3, walker.npos);
        }
        walker.params.maxSpeed = agent.Speed;
        walker.params.maxAcceleration = agent.Acceleration;
        const int givingWay = member.HeldUp > kPatience ? 0 : DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        walker.params.updateFlags = member.Walks ? DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | givingWay : 0;
        std::copy_n(&agent.Velocity.x, 3, walker.vel);
    }

    /// The crowd's own planner spreads a search over frames, and never ends one whose goal moves in every frame.
    void SetRoute(Member& member, dtCrowdAgent& walker, Vec3 destination) {
        member.Destination = destination;
        const Foothold goal = mGround.NearestGround(destination);
        if (!goal) return;
        if (goal.Polygon == member.GoalPolygon && goal.Polygon == walker.corridor.getLastPoly()) {
            walker.corridor.moveTargetPosition(&goal.Point.x, &mGround.Query, &mGround.Filter);
        } else {
            const Route route = mGround.FindRoute({walker.corridor.getFirstPoly(), AsVec3(walker.npos)}, goal);
            walker.corridor.setCorridor(&route.End.x, route.Polygons.data(), static_cast<int>(route.Polygons.size()));
        }
        member.GoalPolygon = goal.Polygon;
        walker.targetState = DT_CROWDAGENT_TARGET_VALID;
        walker.targetRef = walker.corridor.getLastPoly();
        std::copy_n(walker.corridor.getTarget(), 3, walker.targetPos);
    }

    void MoveObject(Member& member, float seconds) {
        NavAgent& agent = *member.Agent;
        const dtCrowdAgent& walker = *mCrowd.getAgent(member.Index);
        agent.Velocity = AsVec3(walker.vel);
        const bool isHeldUp = member.HeldUp > kPatience ? member.HeldUp < kPatience + kShoveTime
                                                        : Length(agent.Velocity) < kCrawl * agent.Speed;
        member.HeldUp = isHeldUp ? member.HeldUp + seconds : 0;
        // An object that began off the mesh, close to a wall, eases onto it instead of jumping there.
        const Vec3 offMesh = MoveTowards(Flat(member.Feet - member.OnMesh), Vec3(0), agent.Speed * seconds);
        member.OnMesh = AsVec3(walker.npos);
        member.Feet = mGround.OnScenery(member.OnMesh) + offMesh;
        agent.Owner().SetPosition(member.Feet + kUp * agent.BaseOffset);
        TurnAlongVelocity(agent, seconds);
    }

    NavMesh::Data& mGround;
    dtCrowd mCrowd;
    std::vector<Member> mMembers;
};

NavSurface::NavSurface(std::shared_ptr<const NavMesh> mesh) : mMesh(std::move(mesh)) {
    if (mMesh->Baked().HasGround) mCrowd = std::make_unique<Crowd>(mMesh->Baked());
}

NavSurface::~NavSurface() = default;

void NavSurface::Step(float seconds) {
    if (mCrowd && seconds > 0) mCrowd->Step(seconds);
}

} // namespace stillpoint
