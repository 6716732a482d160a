/*
 * Wraps one RigidBody in a Bullet body and carries its state across in both directions. In a
 * substep the calls must run Read, Bullet's step, CatchTunnelling, Write: Read notes where the
 * sweep starts, and Write notes the pose version by which the next Read recognises a move from
 * outside. Bullet places a body by its centre of mass, so poses are converted by mCenterOfMass
 * both ways.
 */
#include "engine/physics/MovingBody.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/Bullet.h"
#include "engine/physics/RigidBody.h"

namespace stillpoint {
namespace {

// Against an obstacle these two hold as they are; between two moving bodies Bullet's products are
// 0.81 and 0.04.
constexpr float kFriction = 0.9f;
constexpr float kBounce = 0.2f;
/// Faster spin, in radians a second, turns a thin part through the floor within one step.
constexpr float kFastestSpin = 14;

} // namespace

MovingBody::MovingBody(RigidBody& source, SolidParts parts) : mSource(source), mParts(std::move(parts)) {
    const Object& owner = source.Owner();
    Vec3 center = mParts.empty() ? owner.Position() : Vec3(0);
    // The plain average of the collider positions, whatever their size; without colliders it is
    // the object's own position.
    for (const SolidPart& part : mParts) center += part.Record->Placed.Position / static_cast<float>(mParts.size());
    mCenterOfMass = Inverse(owner.Rotation()) * (center - owner.Position());

    const btTransform pose = ToBullet(center, owner.Rotation());
    for (const SolidPart& part : mParts) {
        const Shape& placed = part.Record->Placed;
        mShape.addChildShape(pose.inverseTimes(ToBullet(placed.Position, placed.Rotation)), part.Geometry.get());
    }

    btVector3 inertia(source.Mass, source.Mass, source.Mass);
    if (!mParts.empty()) {
        mShape.calculateLocalInertia(source.Mass, inertia);
        // A long, thin thing would otherwise whirl about its axis at the lightest touch.
        const btScalar least = inertia[inertia.maxAxis()] / 4;
        // Inertia of (0.01, 1, 1) becomes (0.25, 1, 1).
        inertia.setMax({least, least, least});
        btVector3 min, max;
        mShape.getAabb(btTransform::getIdentity(), min, max);
        mHalfThickness = static_cast<float>((max - min)[(max - min).minAxis()] / 2);
    }

    btRigidBody::btRigidBodyConstructionInfo info(source.Mass, nullptr, &mShape, inertia);
    info.m_startWorldTransform = pose;
    info.m_friction = kFriction;
    info.m_restitution = kBounce;
    info.m_linearSleepingThreshold = 0.15;
    info.m_angularSleepingThreshold = 0.5;
    mBody = std::make_unique<btRigidBody>(info);
    // Without this flag, adding the body to the world would overwrite its gravity, which Read sets
    // for each body.
    mBody->setFlags(BT_DISABLE_WORLD_GRAVITY);
    mBody->setUserPointer(&mParts);
}

void MovingBody::Read(Vec3 gravity) {
    const Object& owner = mSource.Owner();
    if (mPoseVersion != owner.PoseVersion()) {
        mBody->setCenterOfMassTransform(
            ToBullet(owner.Position() + owner.Rotation() * mCenterOfMass, owner.Rotation()));
        mBody->activate();
    }
    // Taken after a move from outside, or the sweep would stop the body at obstacles between its
    // old place and its new one.
    mStepStart = FromBullet(mBody->getCenterOfMassPosition());

    const Vec3 pull = mSource.UseGravity ? gravity : Vec3(0);
    mSource.Spin += FromBullet(mBody->getInvInertiaTensorWorld() * ToBullet(mSource.mTorqueImpulse));
    mSource.mTorqueImpulse = {};
    if (Length(mSource.Spin) > kFastestSpin) mSource.Spin = Normalized(mSource.Spin) * kFastestSpin;
    // Waking only on a real change lets a resting body fall asleep; what Write stored compares
    // equal here.
    if (mSource.Velocity != FromBullet(mBody->getLinearVelocity()) ||
        mSource.Spin != FromBullet(mBody->getAngularVelocity()) || pull != FromBullet(mBody->getGravity())) {
        mBody->activate();
    }
    mBody->setLinearVelocity(ToBullet(mSource.Velocity));
    mBody->setAngularVelocity(ToBullet(mSource.Spin));
    mBody->setGravity(ToBullet(pull));
    mBody->setDamping(mSource.Drag, mSource.SpinDrag);
}

void MovingBody::CatchTunnelling(const ColliderSet& rules, const std::vector<ColliderRecord*>& obstacles) {
    const Vec3 motion = FromBullet(mBody->getCenterOfMassPosition()) - mStepStart;
    // However slow the body: a blade that has stuck in the seam between two floors would sink through bit by bit.
    if (mParts.empty() || motion == Vec3(0)) return;

    std::optional<Impact> first;
    for (const ColliderRecord* obstacle : obstacles) {
        if (!obstacle->Box.Crosses(mStepStart, motion) || !rules.MayTouch(*mParts.front().Record, *obstacle)) continue;
        const auto impact = Sweep(Shape::Point(mStepStart), motion, obstacle->Placed);
        // A fraction of 0 means the middle already lies inside, and stopping there would pin the
        // body; pushing it out is left to Bullet's contacts.
        if (impact && impact->Fraction > 0 && (!first || impact->Fraction < first->Fraction)) first = impact;
    }
    if (!first) return;

    btTransform pose = mBody->getCenterOfMassTransform();
    // Falling from 1 by 2 onto a floor at 0, with a half thickness of 0.005, the middle is put at
    // about 0.005.
    pose.setOrigin(ToBullet(mStepStart + motion * first->Fraction + first->Normal * mHalfThickness));
    mBody->setCenterOfMassTransform(pose);
    const Vec3 velocity = FromBullet(mBody->getLinearVelocity());
    // Only the part along the normal changes: falling at 10 becomes rising at 2.
    mBody->setLinearVelocity(ToBullet(velocity - first->Normal * ((1 + kBounce) * Dot(velocity, first->Normal))));
}

void MovingBody::Write() {
    Object& owner = mSource.Owner();
    // A sleeping body has not moved, so its object's pose is left untouched.
    if (mBody->isActive()) {
        const Quat rotation = FromBullet(mBody->getOrientation());
        owner.SetRotation(rotation);
        owner.SetPosition(FromBullet(mBody->getCenterOfMassPosition()) - rotation * mCenterOfMass);
    }
    mPoseVersion = owner.PoseVersion();
    mSource.Velocity = FromBullet(mBody->getLinearVelocity());
    mSource.Spin = FromBullet(mBody->getAngularVelocity());
}

} // namespace stillpoint
