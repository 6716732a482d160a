/*
 * Converts vectors, rotations and poses between the engine's math types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/Math.h"

namespace stillpoint {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// Quat takes w first, btQuaternion last; the casts cover a Bullet built with double-precision
// scalars.
inline Quat FromBullet(const btQuaternion& q) {
    return {static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z())};
}

} // namespace stillpoint
