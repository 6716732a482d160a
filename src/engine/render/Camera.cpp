/*
 * Picks the running camera and maps world points through view and projection to positions on the
 * screen.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Scene.h"

namespace stillpoint {

Camera* Camera::Main() {
    const std::vector<Camera*> cameras = Scene::Get().Running<Camera>();
    return cameras.empty() ? nullptr : cameras.front();
}

Mat4 Camera::View() const {
    const Quat back = Inverse(Owner().Rotation());
    return Compose(back * -Owner().Position(), back, Vec3(1));
}

Mat4 Camera::Projection(Vec2 screenSize) const {
    const float zoom = 1 / std::tan(Radians(FieldOfView) / 2);
    // Goes from a range of 0 to 1 to one of -1 to 1: 0.75 becomes 0.5.
    const Vec2 middle = Viewport.Center() * 2.0f - 1.0f;
    Mat4 projection(0);
    projection[0][0] = zoom * Viewport.Height * screenSize.y / screenSize.x;
    projection[1][1] = zoom * Viewport.Height;
    // Makes w the depth along +z, while z / w runs from -1 at Near to 1 at Far.
    projection[2] = {middle, (Far + Near) / (Far - Near), 1};
    projection[3][2] = -2 * Far * Near / (Far - Near);
    return projection;
}

std::optional<Vec2> Camera::ToScreen(Vec3 point, Vec2 screenSize) const {
    const Vec4 clip = Projection(screenSize) * View() * Vec4(point, 1);
    // Beside or behind the camera the division would fail or mirror the point.
    if (clip.w <= 0) return std::nullopt;
    return (Vec2(clip) / clip.w + 1.0f) / 2.0f * screenSize;
}

} // namespace stillpoint
