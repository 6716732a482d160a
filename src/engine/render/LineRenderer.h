#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace stillpoint {

/// A soft-edged ribbon through some points that always faces the camera: a ray, a tracer, a trail.
class LineRenderer : public Copyable<LineRenderer> {
public:
    std::vector<Vec3> Points;
    /// Otherwise the points are in the object's own space.
    bool InWorldSpace = true;
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    Color StartColor;
    Color EndColor;
    /// From 0, plain paint, to 1, a beam of light with a white-hot core.
    float Glow = 1;

    /// Adds points as needed.
    void SetPoint(std::size_t index, Vec3 point) {
        if (index >= Points.size()) Points.resize(index + 1, point);
        Points[index] = point;
    }
};

} // namespace stillpoint
