#pragma once

#include <vector>

#include "engine/ui/DrawList.h"

namespace stillpoint {

/// Triangles for soft.frag: solid where Uv is (0, 0), and faded to nothing where its length is 1.
struct SoftShapes {
    std::vector<UiVertex> Vertices;

    void Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
        Vertices.insert(Vertices.end(), {a, b, c});
    }

    void Quad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
        Vertices.insert(Vertices.end(), {a, b, c, a, c, d});
    }

    /// An ellipse with those half axes that fades from its middle outward.
    void Spot(Vec3 center, Vec3 across, Vec3 up, Color tint) {
        Quad({center - across - up, {-1, -1}, tint}, {center - across + up, {-1, 1}, tint},
             {center + across + up, {1, 1}, tint}, {center + across - up, {1, -1}, tint});
    }
};

constexpr Color operator*(Color a, Color b) {
    return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A};
}

/// Premultiplied. With `glow` 0 the colour covers what is behind it; with 1 it only adds to it.
constexpr Color Blended(Color color, float glow = 0) {
    return {color.R * color.A, color.G * color.A, color.B * color.A, color.A * (1 - glow)};
}

} // namespace stillpoint
