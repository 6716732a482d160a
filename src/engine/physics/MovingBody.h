#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/ColliderSet.h"

namespace stillpoint {

/// What a Bullet object was made from. When this no longer matches the scene, the object is made anew.
struct SolidPart {
    const ColliderRecord* Record;
    std::uint64_t Serial;
    std::shared_ptr<btConvexShape> Geometry;
    Layer OnLayer;

    explicit SolidPart(const ColliderRecord& record)
        : Record(&record), Serial(record.Serial), Geometry(record.Placed.Geometry), OnLayer(record.Owner().Layer) {}
    bool operator==(const SolidPart&) const = default;
};

using SolidParts = std::vector<SolidPart>;

/// The Bullet body of a RigidBody for as long as that is not kinematic and keeps the same solid colliders.
class MovingBody {
public:
    MovingBody(RigidBody& source, SolidParts parts);

    btRigidBody& Body() { return *mBody; }
    const SolidParts& Parts() const { return mParts; }

    /// Takes over what the game has changed since the last step.
    void Read(Vec3 gravity);
    /// Keeps the middle of the body out of the first obstacle on its way, where Bullet has let it in or through.
    void CatchTunnelling(const ColliderSet& rules, const std::vector<ColliderRecord*>& obstacles);
    void Write();

private:
    RigidBody& mSource;
    SolidParts mParts;
    btCompoundShape mShape{false};
    std::unique_ptr<btRigidBody> mBody;
    Vec3 mCenterOfMass{0};
    float mHalfThickness = 0;
    Vec3 mStepStart;
    std::uint32_t mPoseVersion = 0;
};

} // namespace stillpoint
