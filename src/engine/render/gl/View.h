#pragma once

#include <array>

#include "engine/render/Mesh.h"
#include "engine/render/gl/Gl.h"

namespace stillpoint {

class Camera;
class Environment;

/// The nearest part of the depth range belongs to the arms, so that nothing of the world can come before them.
constexpr float kFirstPersonDepth = 0.1f;
/// The arms take their light from this share of their distance from the eye, since they may reach into a wall.
constexpr float kFirstPersonLightReach = 0.3f;

/// What a camera sees in one frame.
struct View {
    View(const Camera& camera, const Environment& air, Vec2 screenSize);

    /// Hands the projection and what air.glsl needs to the program in use.
    void Apply(const gl::Program& program) const;
    /// May say yes to a box just out of sight.
    bool Sees(const Extent& box) const;
    /// From the eye to the nearest point of the box.
    float DistanceTo(const Extent& box) const { return Distance(Eye, glm::clamp(Eye, box.Min, box.Max)); }

    const Environment& Air;
    Vec3 ToSun;
    Vec2 ScreenSize;
    Mat4 ToClip;
    /// As ToClip, but x and y divided by w are pixels.
    Mat4 ToScreen;
    Vec3 Eye;
    Vec3 Right;
    Vec3 Up;
    float Near;
    float Far;
    /// How many pixels a length covers when it is as far away as it is long.
    float Focus;
    std::array<Vec4, 6> Sides;
};

} // namespace stillpoint
