#pragma once

#define GLM_FORCE_CTOR_INIT
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space: x right, y up, z forward. Angles are degrees; positive yaw turns right and positive pitch looks down.
namespace stillpoint {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float kPi = 3.14159265358979f;
constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}

/// The vector without its height.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// Unit length, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

/// Goes at most `step` from `from` toward `to`, and arrives exactly.
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);

/// The same angle within -180 to 180.
float SignedAngle(float degrees);

Quat AngleAxis(float degrees, Vec3 axis);

/// Angles are (pitch, yaw, roll) and apply roll first, then pitch, then yaw.
Quat FromEuler(Vec3 angles);

/// The angles of FromEuler, each within 0 to 360.
Vec3 ToEuler(Quat rotation);

/// The rotation without roll that turns kForward along `direction`; none for the zero vector.
Quat LookRotation(Vec3 direction);

/// The rotation that turns kRight, kUp and kForward onto these, which are of unit length and at right angles.
Quat FromAxes(Vec3 right, Vec3 up, Vec3 forward);

Quat Inverse(Quat rotation);

/// Normalised linear blend the short way round, with t held to 0..1.
Quat Blend(Quat from, Quat to, float t);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// The inverse of a matrix that moves, turns and scales but does not project.
Mat4 AffineInverse(const Mat4& matrix);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

} // namespace stillpoint
