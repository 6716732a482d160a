/*
 * Implements the rotation and vector helpers on glm, taking and returning degrees and turning to
 * radians only around the trigonometry. FromEuler fixes the order and signs of the angles; ToEuler
 * undoes it and LookRotation builds on it, so a change to one has to be carried into the others.
 */
#include "engine/math/Math.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>

namespace stillpoint {
namespace {

constexpr float kShortestVector = 1e-6f;

float FullTurnDegrees(float radians) {
    // Rounding must not make "level" read back as 359.99999.
    constexpr float kNoise = 1e-4f;
    const float degrees = Degrees(radians);
    if (std::abs(degrees) < kNoise) return 0;
    return degrees < 0 ? degrees + 360 : degrees;
}

} // namespace

Vec2 Normalized(Vec2 v) {
    return Vec2(Normalized(Vec3(v, 0)));
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kShortestVector ? v / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    return Distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

// The quotient is rounded to the nearest whole turn, so 190 gives -170 and 270 gives -90.
float SignedAngle(float degrees) {
    return std::remainder(degrees, 360.0f);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(Radians(degrees), Normalized(axis));
}

Quat FromEuler(Vec3 angles) {
    return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 forward = rotation * kForward;
    const Vec3 right = rotation * kRight;
    const float level = Length(Flat(forward));
    const float pitch = FullTurnDegrees(std::atan2(-forward.y, level));
    // Straight up or down, yaw and roll turn about the same axis: call all of it yaw.
    if (level < 1e-4f) return {pitch, FullTurnDegrees(std::atan2(-right.z, right.x)), 0};
    // Both heights carry the cosine of the pitch as a factor, which cancels in atan2 and leaves
    // the roll. Near vertical that factor vanishes, hence the early return above.
    return {pitch, FullTurnDegrees(std::atan2(forward.x, forward.z)),
            FullTurnDegrees(std::atan2(right.y, (rotation * kUp).y))};
}

Quat LookRotation(Vec3 direction) {
    if (Length(direction) <= kShortestVector) return {};
    const float pitch = std::atan2(-direction.y, Length(Flat(direction)));
    return FromEuler({Degrees(pitch), Degrees(std::atan2(direction.x, direction.z)), 0});
}

Quat FromAxes(Vec3 right, Vec3 up, Vec3 forward) {
    return glm::quat_cast(glm::mat3(right, up, forward));
}

Quat Inverse(Quat rotation) {
    // The conjugate equals the inverse only for a quaternion of unit length.
    return glm::conjugate(rotation);
}

Quat Blend(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation; flipping one keeps the blend on the
    // shorter arc.
    if (glm::dot(from, to) < 0) to = -to;
    t = Clamp01(t);
    return glm::normalize(from * (1 - t) + to * t);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns applies the scale before the rotation, along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

Mat4 AffineInverse(const Mat4& matrix) {
    return glm::affineInverse(matrix);
}

} // namespace stillpoint
