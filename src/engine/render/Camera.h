#pragma once

#include <optional>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace stillpoint {

/// Looks along its object's forward direction.
class Camera : public Component {
public:
    /// Degrees from the bottom of the picture to its top.
    float FieldOfView = 60;
    float Near = 0.05f;
    float Far = 400;
    /// Where the picture lies, in fractions of the screen. It may reach past the screen's edges.
    Rect Viewport{0, 0, 1, 1};

    /// The oldest running camera, which is the one that is drawn, or null.
    static Camera* Main();

    /// From the world to the camera's space; the object's scale plays no part.
    Mat4 View() const;
    /// From the camera's space to clip space, for a screen of that size and with the viewport applied.
    Mat4 Projection(Vec2 screenSize) const;
    /// Where a point shows, in pixels from the lower-left corner; nothing for a point behind the camera.
    std::optional<Vec2> ToScreen(Vec3 point, Vec2 screenSize) const;
};

} // namespace stillpoint
