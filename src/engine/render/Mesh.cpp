/*
 * Packs corner data into bytes and back, and finds the bounds of a moved box. Tints and finishes
 * run from 0 to 255 and normals from -127 to 127, so what is read back is rounded.
 */
#include "engine/render/Mesh.h"

namespace stillpoint {
namespace {

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
}

} // namespace

Vertex::Vertex(Vec3 position, Vec3 normal, const Paint& paint) : Position(position) {
    SetNormal(normal);
    SetPaint(paint);
}

void Vertex::SetNormal(Vec3 normal) {
    for (int axis = 0; axis < 3; ++axis) {
        PackedNormal[axis] = static_cast<std::int8_t>(normal[axis] * 127 + std::copysign(0.5f, normal[axis]));
    }
}

Paint Vertex::GetPaint() const {
    const Color tint{PackedTint[0] / 255.0f, PackedTint[1] / 255.0f, PackedTint[2] / 255.0f, PackedTint[3] / 255.0f};
    return {tint, PackedFinish[0] / 255.0f, PackedFinish[1] / 255.0f};
}

void Vertex::SetPaint(const Paint& paint) {
    PackedTint = {ToByte(paint.Tint.R), ToByte(paint.Tint.G), ToByte(paint.Tint.B), ToByte(paint.Tint.A)};
    PackedFinish[0] = ToByte(paint.Glow);
    PackedFinish[1] = ToByte(paint.Shine);
}

// The root keeps thin rims exact. solid.vert undoes this.
void Vertex::SetRim(Vec2 share) {
    for (int axis = 0; axis < 2; ++axis) {
        // At least one step either way, so a packed rim is never 0, which HasRim takes for none. A
        // share of 0.25 gives round(0.5 * 127) = 64 and is stored as 192, or as 64 when negative.
        const float steps = std::clamp(std::round(std::sqrt(std::abs(share[axis])) * 127), 1.0f, 127.0f);
        PackedFinish[2 + axis] = static_cast<std::uint8_t>(128 + std::copysign(steps, share[axis]));
    }
}

Extent Extent::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center = TransformPoint(matrix, Center());
    Vec3 reach{0};
    // Each column is a box axis after the move. Absolute values add up the furthest reach of the
    // turned box.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (Size()[axis] / 2);
    return {center - reach, center + reach};
}

} // namespace stillpoint
