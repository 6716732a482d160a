#pragma once

#include <memory>
#include <optional>

#include "engine/physics/Collider.h"

class btConvexShape;

namespace stillpoint {

struct Bounds {
    Vec3 Min, Max;

    bool Overlaps(const Bounds& other) const {
        return Min.x <= other.Max.x && Max.x >= other.Min.x && Min.z <= other.Max.z && Max.z >= other.Min.z &&
               Min.y <= other.Max.y && Max.y >= other.Min.y;
    }
    Bounds Grown(float margin) const { return {Min - margin, Max + margin}; }
    /// All that these bounds pass through on the way.
    Bounds Swept(Vec3 motion) const { return {glm::min(Min, Min + motion), glm::max(Max, Max + motion)}; }
    /// Whether the way from `start` by `motion` leads through these bounds.
    bool Crosses(Vec3 start, Vec3 motion) const;
};

/// A convex shape at a place in the world.
struct Shape {
    std::shared_ptr<btConvexShape> Geometry;
    Vec3 Position;
    Quat Rotation;

    static Shape Of(const Collider::Form& form, Vec3 scale = Vec3(1));
    static Shape Point(Vec3 position);

    Shape At(Vec3 position) const { return {Geometry, position, Rotation}; }
    Bounds WorldBounds() const;
};

/// How one shape lies to another.
struct Gap {
    /// Negative where they overlap.
    float Distance = 0;
    /// The way in which the first shape gets clear of the second.
    Vec3 Normal;
    /// The nearest point of the second shape.
    Vec3 Point;
};

Gap MeasureGap(const Shape& shape, const Shape& other);

struct Impact {
    /// The share of the motion that lies before the impact; 0 when the shapes touch from the start.
    float Fraction = 0;
    Vec3 Normal;
};

std::optional<Impact> Sweep(const Shape& shape, Vec3 motion, const Shape& other);

} // namespace stillpoint
