/*
 * Works out a camera's matrices, eye and six clipping planes once per picture, so that Apply can
 * hand them to any program and Sees can test boxes without the camera.
 */
#include "engine/render/gl/View.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/scene/Object.h"

namespace stillpoint {

View::View(const Camera& camera, const Environment& air, Vec2 screenSize)
    : Air(air),
      ToSun(Normalized(air.ToSun)),
      ScreenSize(screenSize),
      ToClip(camera.Projection(screenSize) * camera.View()),
      ToScreen(Compose(Vec3(screenSize / 2.0f, 0), {}, Vec3(screenSize / 2.0f, 1)) * ToClip),
      Eye(camera.Owner().Position()),
      Right(camera.Owner().Right()),
      Up(camera.Owner().Up()),
      Near(camera.Near),
      Far(camera.Far),
      Focus(screenSize.y / 2 / std::tan(Radians(camera.FieldOfView) / 2)) {
    // GLM stores columns, so the transpose makes rows[i] a row. A point is in view while -w <= x,
    // y, z <= w, which makes its product with each plane at least 0.
    const Mat4 rows = glm::transpose(ToClip);
    for (int axis = 0; axis < 3; ++axis) {
        Sides[2 * axis] = rows[3] + rows[axis];
        Sides[2 * axis + 1] = rows[3] - rows[axis];
    }
}

void View::Apply(const gl::Program& program) const {
    program.Set("uToClip", ToClip);
    program.Set("uHazeColor", gl::ToVec3(Air.Horizon));
    // A start of 20 and an end of 120 give (0.01, -0.2). The floor of 1 prevents a division by
    // zero where both are equal.
    program.Set("uHazeRamp", Vec2(1, -Air.HazeStart) / std::max(Air.HazeEnd - Air.HazeStart, 1.0f));
    program.Set("uPixelToScreen", 2.0f / ScreenSize);
}

bool View::Sees(const Extent& box) const {
    const Vec3 center = box.Center();
    const Vec3 half = box.Max - center;
    // Tests the corner farthest along the plane's normal: if even that is outside, the whole box
    // is. Only the sign counts, so the planes need no normalizing.
    return std::ranges::all_of(Sides, [&](const Vec4& side) {
        return Dot(Vec3(side), center) + side.w + Dot(glm::abs(Vec3(side)), half) >= 0;
    });
}

} // namespace stillpoint
