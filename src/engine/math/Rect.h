#pragma once

#include "engine/math/Math.h"

namespace stillpoint {

/// A rectangle given by its lower-left corner and its size.
struct Rect {
    float X = 0, Y = 0, Width = 0, Height = 0;

    Vec2 Min() const { return {X, Y}; }
    Vec2 Size() const { return {Width, Height}; }
    Vec2 Max() const { return Min() + Size(); }
    Vec2 Center() const { return Min() + Size() / 2.0f; }

    /// Every edge but the bottom one belongs to the rectangle.
    bool Contains(Vec2 p) const { return p.x >= X && p.x <= X + Width && p.y > Y && p.y <= Y + Height; }

    /// The part that both cover; its size is zero where they do not meet.
    Rect Overlap(const Rect& other) const {
        const Vec2 corner = glm::max(Min(), other.Min());
        const Vec2 size = glm::max(glm::min(Max(), other.Max()) - corner, Vec2(0));
        return {corner.x, corner.y, size.x, size.y};
    }
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }

    bool operator==(const Rect&) const = default;
};

} // namespace stillpoint
