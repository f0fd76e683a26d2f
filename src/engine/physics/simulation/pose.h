/*
 * Converts places and turns between the engine's math types and Bullet's, and chains them from a
 * local space to the one around it.
 */
#pragma once

#include "engine/math/math.h"

#include <LinearMath/btTransform.h>

namespace engine::physics {

/// A place and a turn, without scale.
struct Pose {
    Vec3 position;
    Quat rotation;

    // Turns first, then moves: at (2,0,0) with a quarter turn about z, local (1,0,0) lands on
    // (2,1,0).
    Vec3 operator*(Vec3 local) const { return position + rotation * local; }
    Pose operator*(const Pose& local) const { return {*this * local.position, rotation * local.rotation}; }
    // The dot product sums the squares, so one bad component spoils it.
    bool IsFinite() const { return engine::IsFinite(position) && std::isfinite(glm::dot(rotation, rotation)); }

    bool operator==(const Pose&) const = default;
};

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& turn = pose.rotation;
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    // Bullet puts w last, Quat's constructor first.
    return {FromBullet(transform.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

} // namespace engine::physics
