/*
 * Enters colliders into the physics world's set when attached, takes them out on destruction, and
 * describes shapes as points with a radius around them. Disabling keeps the record but makes the
 * triggers forget its contacts. Both ways out look the record up, so a collider must have been
 * attached before it is disabled or destroyed.
 */
#include "engine/physics/Collider.h"

#include <typeinfo>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace stillpoint {

Collider::~Collider() {
    Physics::Get().World().Colliders.Remove(*this);
}

RigidBody* Collider::AttachedBody() const {
    // Asked of every collider in every step, so it compares types instead of casting as GetInParents does.
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            // The types must match exactly; a class derived from RigidBody would not be found.
            if (&typeid(*component) == &typeid(RigidBody)) return static_cast<RigidBody*>(component.get());
        }
    }
    return nullptr;
}

void Collider::OnAttach() {
    Physics::Get().World().Colliders.Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld& world = Physics::Get().World();
    world.Triggers.Forget(world.Colliders.RecordOf(*this));
}

Collider::Form BoxCollider::LocalForm() const {
    Form form{.IsBox = true};
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of corner pick the sides: 5 is 101, so x and z are +Size / 2 and y is -Size /
        // 2.
        form.Points.push_back(Size * (Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f));
    }
    return form;
}

Collider::Form CapsuleCollider::LocalForm() const {
    // Height 2 and Radius 0.5 put the ends 0.5 from the middle; a Height below twice the Radius
    // leaves a sphere.
    const Vec3 end = Normalized(Axis) * std::max(Height / 2 - Radius, 0.0f);
    return {{-end, end}, Radius};
}

std::vector<Vec3> HullCollider::Cylinder(float radius, float height, Vec3 axis, int sides) {
    const Quat along = LookRotation(axis);
    std::vector<Vec3> points;
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(sides);
        for (const float end : {-height / 2, height / 2}) {
            points.push_back(along * Vec3(radius * std::cos(angle), radius * std::sin(angle), end));
        }
    }
    return points;
}

} // namespace stillpoint
