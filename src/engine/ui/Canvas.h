#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace stillpoint {

constexpr Vec2 kDesignSize{1280, 720};

/// The root of a tree of widgets. It fills the screen, whatever its object's pose, also below another canvas.
class Canvas : public Copyable<Canvas> {
public:
    explicit Canvas(int sortOrder = 0) : SortOrder(sortOrder) {}

    /// Higher lies on top; among equals, the younger.
    int SortOrder = 0;
    /// For what covers the game, such as an ad: while the engine is covered, only these canvases take presses.
    bool IsCover = false;
    /// Lies in its object's x-y plane in the world instead, centred, one design unit to a local unit, and takes no
    /// presses. It reads rightly when seen along the object's forward direction.
    bool InWorld = false;
    Vec2 WorldSize{100};

    /// Pixels to a design unit on this screen.
    static float Scale();
};

} // namespace stillpoint
