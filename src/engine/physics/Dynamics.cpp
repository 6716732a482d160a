/*
 * Keeps a Bullet world in line with the scene and moves the scene's bodies by it. A step sorts the
 * solid colliders into parts of moving bodies and obstacles, removes the Bullet objects that no
 * longer match, adds the missing ones and then simulates in one or more equal substeps. State
 * passes from the scene into Bullet before a substep and back after it. The Bullet objects point
 * to their SolidParts, through which the collision filter gets from Bullet's pairs to the game's
 * own rules.
 */
#include "engine/physics/Dynamics.h"

#include <btBulletDynamicsCommon.h>

#include <map>

#include "engine/physics/Bullet.h"
#include "engine/physics/MovingBody.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"

namespace stillpoint {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};
/// Seconds. A frame of usual length is one step; in a much longer step small bodies sink into what they lie on.
constexpr float kLongestStep = 0.045f;

// Null counts as not moving, so a collider without a body ends up among the obstacles, as do those
// of kinematic and frozen bodies.
bool Moves(const RigidBody* body) {
    return body && body->IsRunning() && !body->IsKinematic() && !body->IsFrozen();
}

/// A solid collider that physics does not move.
struct Obstacle {
    explicit Obstacle(const ColliderRecord& record) : Parts{SolidPart(record)} {
        Body.setCollisionShape(Parts.front().Geometry.get());
        // Bullet keeps this address, so an obstacle must stay where it was built; holding it by
        // unique_ptr ensures that.
        Body.setUserPointer(&Parts);
        // Bullet multiplies the values of two touching objects, so 1 leaves friction and bounce to
        // the moving body.
        Body.setFriction(1);
        Body.setRestitution(1);
        // Asleep, it is passed over when the world updates bounds, which saves work but obliges
        // AddMissing to update them after a move.
        Body.setActivationState(ISLAND_SLEEPING);
        Follow(record);
    }

    void Follow(const ColliderRecord& record) {
        PoseVersion = record.PoseVersion;
        Body.setWorldTransform(ToBullet(record.Placed.Position, record.Placed.Rotation));
    }

    SolidParts Parts;
    btCollisionObject Body;
    std::uint32_t PoseVersion = 0;
};

class TouchFilter : public btOverlapFilterCallback {
public:
    explicit TouchFilter(const ColliderSet& rules) : mRules(rules) {}

    // One permitted pair of parts admits the whole pair of objects, and a body without parts meets
    // nothing. Two obstacles are refused at once, as neither can be pushed.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto& first = *static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto& second = *static_cast<const btCollisionObject*>(b->m_clientObject);
        if (first.isStaticObject() && second.isStaticObject()) return false;
        for (const SolidPart& one : *static_cast<const SolidParts*>(first.getUserPointer())) {
            for (const SolidPart& other : *static_cast<const SolidParts*>(second.getUserPointer())) {
                if (mRules.MayTouch(*one.Record, *other.Record)) return true;
            }
        }
        return false;
    }

private:
    const ColliderSet& mRules;
};

/// Bullet's default pools take 8 MB for thousands of contacts; it falls back on the heap beyond these.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

} // namespace

class Dynamics::Simulation {
public:
    explicit Simulation(const ColliderSet& rules) : mRules(rules), mFilter(rules) {
        mWorld.getPairCache()->setOverlapFilterCallback(&mFilter);
        mWorld.setForceUpdateAllAabbs(false);
        // Overlaps are undone by moving bodies apart, never by speed: at a step of 0.001 s that would launch them.
        mWorld.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
        mWorld.getSolverInfo().m_linearSlop = 0.001;
    }

    // The bodies are declared after the world and so die before it; emptying the world first keeps
    // it from reaching for freed objects.
    ~Simulation() { DropStale({}, {}); }

    void Step(float seconds, const std::vector<ColliderRecord*>& running) {
        Wanted bodies;
        for (RigidBody* body : Scene::Get().All<RigidBody>()) {
            if (Moves(body)) bodies.push_back({body, {}});
        }
        std::vector<ColliderRecord*> obstacles;
        for (ColliderRecord* record : running) {
            if (record->Source->IsTrigger) continue;
            if (Moves(record->Body)) {
                std::ranges::find(bodies, record->Body, &WantedBody::Source)->Parts.emplace_back(*record);
            } else {
                obstacles.push_back(record);
            }
        }

        // First, since the filter follows every part to its record, and a stale part's record may be gone.
        DropStale(bodies, obstacles);
        // With nothing to move, new obstacles can wait: AddMissing catches up on them at the next
        // step that has a body.
        if (bodies.empty() || seconds <= 0) return;
        AddMissing(bodies, obstacles);

        // A step of 0.016 s stays whole; 0.1 s becomes three of about 0.033 s.
        const int steps = static_cast<int>(std::ceil(seconds / kLongestStep));
        for (int step = 0; step < steps; ++step) {
            for (const auto& [source, body] : mBodies) body->Read(kGravity);
            // With 0 as the most substeps, Bullet advances by exactly the time given instead of
            // saving up fixed steps.
            mWorld.stepSimulation(seconds / static_cast<float>(steps), 0);
            for (const auto& [source, body] : mBodies) {
                body->CatchTunnelling(mRules, obstacles);
                body->Write();
            }
        }
    }

private:
    struct WantedBody {
        RigidBody* Source;
        SolidParts Parts;
    };
    using Wanted = std::vector<WantedBody>;

    void DropStale(const Wanted& bodies, const std::vector<ColliderRecord*>& obstacles) {
        std::erase_if(mBodies, [&](const auto& entry) {
            const auto wanted = std::ranges::find(bodies, entry.first.Get(), &WantedBody::Source);
            // A change of collider, geometry or layer rebuilds the body; its speed survives in the
            // RigidBody, from which Read restores it.
            if (wanted != bodies.end() && wanted->Parts == entry.second->Parts()) return false;
            // Must precede the removal, which deletes the contacts that tell who the neighbours
            // are.
            WakeNeighbours(entry.second->Body());
            mWorld.removeRigidBody(&entry.second->Body());
            return true;
        });
        // Both lists are in order of age, so one walk compares them.
        auto wanted = obstacles.begin();
        // With serials 2, 4 and 7 held and 2, 5 and 7 wanted, 4 meets 5 and goes; AddMissing then
        // makes 5.
        std::erase_if(mObstacles, [&](auto& entry) {
            while (wanted != obstacles.end() && (*wanted)->Serial < entry.first) ++wanted;
            if (wanted != obstacles.end() && entry.second->Parts.front() == SolidPart(**wanted)) return false;
            WakeNeighbours(entry.second->Body);
            mWorld.removeCollisionObject(&entry.second->Body);
            return true;
        });
    }

    void AddMissing(const Wanted& bodies, const std::vector<ColliderRecord*>& obstacles) {
        for (const ColliderRecord* record : obstacles) {
            std::unique_ptr<Obstacle>& obstacle = mObstacles[record->Serial];
            if (!obstacle) {
                obstacle = std::make_unique<Obstacle>(*record);
                mWorld.addCollisionObject(&obstacle->Body);
            } else if (obstacle->PoseVersion != record->PoseVersion) {
                obstacle->Follow(*record);
                mWorld.updateSingleAabb(&obstacle->Body);
            }
        }
        for (const WantedBody& wanted : bodies) {
            if (std::ranges::any_of(mBodies, [&](const auto& entry) { return entry.first.Get() == wanted.Source; }))
                continue;
            // The vector may move its entries, but the MovingBody stays put on the heap, as
            // Bullet's pointers to its shape and parts require.
            mBodies.emplace_back(wanted.Source, std::make_unique<MovingBody>(*wanted.Source, wanted.Parts));
            mWorld.addRigidBody(&mBodies.back().second->Body());
        }
    }

    /// What sleeps on something that goes away has to fall.
    void WakeNeighbours(const btCollisionObject& leaving) {
        for (int i = 0; i < mDispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& contact = *mDispatcher.getManifoldByIndexInternal(i);
            // A plain activate() leaves static objects alone, so obstacles stay asleep.
            if (contact.getBody0() == &leaving) contact.getBody1()->activate();
            if (contact.getBody1() == &leaving) contact.getBody0()->activate();
        }
    }

    const ColliderSet& mRules;
    TouchFilter mFilter;
    btDefaultCollisionConfiguration mConfiguration{SmallPools()};
    btCollisionDispatcher mDispatcher{&mConfiguration};
    btDbvtBroadphase mBroadphase;
    btSequentialImpulseConstraintSolver mSolver;
    // Built after the dispatcher, broadphase, solver and configuration it points to, and so
    // destroyed before them.
    btDiscreteDynamicsWorld mWorld{&mDispatcher, &mBroadphase, &mSolver, &mConfiguration};
    std::vector<std::pair<Ref<RigidBody>, std::unique_ptr<MovingBody>>> mBodies;
    std::map<std::uint64_t, std::unique_ptr<Obstacle>> mObstacles; // By serial.
};

Dynamics::Dynamics(const ColliderSet& rules) : mSimulation(std::make_unique<Simulation>(rules)) {}

Dynamics::~Dynamics() = default;

void Dynamics::Step(float seconds, const std::vector<ColliderRecord*>& running) {
    mSimulation->Step(seconds, running);
}

} // namespace stillpoint
