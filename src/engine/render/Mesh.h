#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace stillpoint {

/// How a surface looks. A plain Color converts to a matt one.
struct Paint {
    Color Tint;
    /// From 0, lit by sun and sky, to 1, which shows its own colour in any light.
    float Glow = 0;
    /// From 0, matt, to 1, polished metal or glaze that catches the sun and mirrors the sky.
    float Shine = 0;

    constexpr Paint(Color tint = {}, float glow = 0, float shine = 0) : Tint(tint), Glow(glow), Shine(shine) {}
    constexpr Paint Shaded(float factor) const { return {Tint.Shaded(factor), Glow, Shine}; }
};

constexpr Paint Glowing(Color tint, float glow = 1) {
    return {tint, glow, 0};
}
constexpr Paint Shiny(Color tint, float shine = 1) {
    return {tint, 0, shine};
}

/// Packed the way the graphics card reads it.
struct Vertex {
    Vec3 Position;
    std::array<std::int8_t, 4> PackedNormal{};
    std::array<std::uint8_t, 4> PackedTint{};
    std::array<std::uint8_t, 4> PackedFinish{}; // Glow, shine, and a tile's rim along its two sides.

    Vertex() = default;
    Vertex(Vec3 position, Vec3 normal, const Paint& paint);

    Vec3 Normal() const { return Vec3(PackedNormal[0], PackedNormal[1], PackedNormal[2]) / 127.0f; }
    void SetNormal(Vec3 normal);
    Paint GetPaint() const;
    void SetPaint(const Paint& paint);
    /// For a tile's corner: the rim's width over half the width within it, negative on the tile's lower sides.
    void SetRim(Vec2 share);
    bool HasRim() const { return PackedFinish[2] != 0; }
};

/// A box along the axes; empty until it includes a point.
struct Extent {
    Vec3 Min{1e30f};
    Vec3 Max{-1e30f};

    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return (Min + Max) / 2.0f; }
    Vec3 Size() const { return Max - Min; }
    void Include(Vec3 point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
    /// The extent of this box once it is moved by `matrix`.
    Extent Transformed(const Mat4& matrix) const;
};

/// Coloured triangles, made with MeshBuilder. Seen from outside a triangle a, b, c runs clockwise, so that its normal
/// lies along Cross(b - a, c - a).
struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    Extent Bounds;

    std::size_t TriangleCount() const { return Indices.size() / 3; }
};

/// A mesh never changes once it is shared. The renderer's copy of it goes when its last holder does.
using SharedMesh = std::shared_ptr<const Mesh>;

} // namespace stillpoint
