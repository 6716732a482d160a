#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace stillpoint {

class RigidBody;

/// A convex shape on an object, in that object's own space and scale.
///
/// It belongs to the nearest RigidBody on its object or an ancestor. Without one it is scenery: it may be moved, but
/// nothing pushes it. A contact needs a trigger on one side, and a rigid body or a character controller on either.
class Collider : public Component {
public:
    ~Collider() override;

    RigidBody* AttachedBody() const;

    void OnAttach() override;
    void OnDisable() override;

    /// A trigger blocks nothing; it reports what it begins to touch.
    bool IsTrigger = false;
    /// Like the measures of each shape, this is read once: before the first frame or query that sees the collider.
    Vec3 Center{0};

    /// The shape is everything within `Radius` of the convex hull of `Points`.
    struct Form {
        std::vector<Vec3> Points;
        float Radius = 0;
        bool IsBox = false;
    };

    /// Around `Center`, unscaled.
    virtual Form LocalForm() const = 0;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size, Vec3 center = {}) : Size(size) { Center = center; }
    Form LocalForm() const override;

    Vec3 Size;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius, Vec3 center = {}) : Radius(radius) { Center = center; }
    Form LocalForm() const override { return {{Vec3(0)}, Radius}; }

    float Radius;
};

class CapsuleCollider : public Collider {
public:
    /// `height` includes both caps.
    CapsuleCollider(float radius, float height, Vec3 center = {}, Vec3 axis = kUp)
        : Radius(radius), Height(height), Axis(axis) {
        Center = center;
    }
    Form LocalForm() const override;

    float Radius;
    float Height;
    Vec3 Axis;
};

/// The convex hull of some points: ramps, pillars, barrels.
class HullCollider : public Collider {
public:
    explicit HullCollider(std::vector<Vec3> points) : Points(std::move(points)) {}
    Form LocalForm() const override { return {Points}; }

    /// The points of a cylinder about the origin.
    static std::vector<Vec3> Cylinder(float radius, float height, Vec3 axis = kUp, int sides = 10);

    std::vector<Vec3> Points;
};

} // namespace stillpoint
