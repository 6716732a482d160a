#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/System.h"
#include "engine/math/Math.h"
#include "engine/scene/Layer.h"

namespace stillpoint {

class Collider;
class Object;
struct PhysicsWorld;

struct RayHit {
    /// The object that carries the collider's rigid body, or the collider's own where there is none.
    Object* Target = nullptr;
    Collider* Shape = nullptr;
    Vec3 Point;
    float Distance = 0;
};

/// Moves rigid bodies, delivers trigger contacts and answers questions about the scene's colliders as they are now.
///
/// Moving triggers are swept. Contacts arrive nearest first, at every running component on the objects of both
/// colliders, for as long as both colliders are running and neither is doomed. A free body whose trigger was moved by
/// hand and ran into something is shown to OnContact at the place where it did. The colliders of one body never touch
/// each other.
class Physics : public System<Physics> {
public:
    Physics();
    ~Physics();

    /// The nearest collider or trigger on those layers. One that the ray starts inside is not hit.
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers);
    /// The colliders and triggers on those layers that reach into the sphere, nearest first.
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers);

    /// Whether colliders on two layers block and touch each other. At first all do.
    void SetLayersTouch(Layer a, Layer b, bool touch);
    /// Lets two colliders pass through each other for as long as both live.
    void IgnoreCollision(Collider& a, Collider& b);

    void Step(float seconds);

    /// For the physics folder itself.
    PhysicsWorld& World() { return *mWorld; }

private:
    std::unique_ptr<PhysicsWorld> mWorld;
};

} // namespace stillpoint
