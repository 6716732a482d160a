/*
 * Answers spatial queries and runs the physics step. Queries sift colliders by their bounds and
 * measure the exact shapes of those that remain. A step works through one list of running
 * colliders: it notes their bodies, moves these, refreshes the records and only then looks for
 * trigger contacts, which thus see the new poses.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace stillpoint {

Physics::Physics() : mWorld(std::make_unique<PhysicsWorld>()) {}

Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
    direction = Normalized(direction);
    const Shape start = Shape::Point(origin);
    Collider* nearest = nullptr;
    for (const ColliderRecord* record : mWorld->Colliders.Running(layers)) {
        if (!record->Box.Crosses(origin, direction * length)) continue;
        if (const auto impact = Sweep(start, direction * length, record->Placed); impact && impact->Fraction > 0) {
            nearest = record->Source;
            // Later sweeps cover only what is left: 10 cut at 0.5 is 5, and a hit at 0.4 of that
            // makes 2. In the end this is the distance.
            length *= impact->Fraction;
        }
    }
    if (!nearest) return std::nullopt;
    const RigidBody* body = nearest->AttachedBody();
    return RayHit{body ? &body->Owner() : &nearest->Owner(), nearest, origin + direction * length, length};
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    std::vector<std::pair<float, Collider*>> reached;
    for (const ColliderRecord* record : mWorld->Colliders.Near(Bounds{center, center}.Grown(radius), layers)) {
        // The grown box has corners outside the sphere, so the true distance decides. It is
        // negative where the centre lies inside, which sorts those colliders first.
        const float distance = MeasureGap(Shape::Point(center), record->Placed).Distance;
        if (distance <= radius) reached.emplace_back(distance, record->Source);
    }
    std::ranges::stable_sort(reached, {}, [](const auto& entry) { return entry.first; });
    std::vector<Collider*> colliders;
    for (const auto& [distance, collider] : reached) colliders.push_back(collider);
    return colliders;
}

void Physics::SetLayersTouch(Layer a, Layer b, bool touch) {
    mWorld->Colliders.SetLayersTouch(a, b, touch);
}

void Physics::IgnoreCollision(Collider& a, Collider& b) {
    mWorld->Colliders.Ignore(a, b);
}

void Physics::Step(float seconds) {
    const std::vector<ColliderRecord*> running = mWorld->Colliders.Running();
    for (ColliderRecord* record : running) {
        // Looked up anew in each step, since Dynamics groups the colliders by it.
        record->Body = record->Source->AttachedBody();
        // A trigger that was only just switched on is swept over this step too.
        if (!record->SweepStart) record->SweepStart = record->Placed.Position;
    }
    mWorld->Bodies.Step(seconds, running);
    for (ColliderRecord* record : running) record->Refresh();
    mWorld->Triggers.Step(mWorld->Colliders, running);
}

} // namespace stillpoint
