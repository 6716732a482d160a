#pragma once

#include <array>

#include "engine/render/Mesh.h"

namespace stillpoint {

class Camera;

/// What a camera sees in one frame.
struct View {
    View(const Camera& camera, Vec2 screenSize);

    /// May say yes to a box just out of sight.
    bool Sees(const Extent& box) const;
    /// From the eye to the nearest point of the box.
    float DistanceTo(const Extent& box) const { return Distance(Eye, glm::clamp(Eye, box.Min, box.Max)); }

    Vec2 ScreenSize;
    Mat4 ToClip;
    Vec3 Eye;
    Vec3 Right;
    Vec3 Up;
    float Far;
    std::array<Vec4, 6> Sides;
};

} // namespace stillpoint
