#include "engine/render/gl/View.h"

#include <glm/matrix.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace stillpoint {

View::View(const Camera& camera, Vec2 screenSize)
    : ScreenSize(screenSize),
      ToClip(camera.Projection(screenSize) * camera.View()),
      Eye(camera.Owner().Position()),
      Right(camera.Owner().Right()),
      Up(camera.Owner().Up()),
      Far(camera.Far) {
    const Mat4 rows = glm::transpose(ToClip);
    for (int axis = 0; axis < 3; ++axis) {
        Sides[2 * axis] = rows[3] + rows[axis];
        Sides[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool View::Sees(const Extent& box) const {
    const Vec3 center = box.Center();
    const Vec3 half = box.Max - center;
    return std::ranges::all_of(Sides, [&](const Vec4& side) {
        return Dot(Vec3(side), center) + side.w + Dot(glm::abs(Vec3(side)), half) >= 0;
    });
}

} // namespace stillpoint
