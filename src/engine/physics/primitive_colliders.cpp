/*
 * Turns the sizes of boxes, spheres and capsules into Bullet shapes. A setter stores a finite size
 * and reports the change, and `MakeGeometry` later combines the stored size with the node's scale.
 */
#include "engine/physics/primitive_colliders.h"

#include "engine/physics/simulation/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace engine {
namespace {

constexpr float smallestExtent = 0.001f; ///< m; a shape without volume has no inertia

// Drops the sign, so negative sizes and mirrored nodes work, and raises 0 to 1 mm.
float Extent(float length) {
    return std::max(std::abs(length), smallestExtent);
}

} // namespace

BoxCollider::BoxCollider(Vec3 size, Vec3 center) {
    SetSize(size);
    SetCenter(center);
}

void BoxCollider::SetSize(Vec3 value) {
    // A refused value is not stored, and an equal one causes no rebuild.
    if (physics::Accept(IsFinite(value), "box size") && std::exchange(size, value) != value)
        GeometryChanged();
}

physics::Geometry BoxCollider::MakeGeometry(Vec3 scale) const {
    const Vec3 half = size * scale * 0.5f;
    // Bullet takes half extents: a size of 2 at scale 3 gives 3.
    return {std::make_shared<btBoxShape>(btVector3(Extent(half.x), Extent(half.y), Extent(half.z)))};
}

SphereCollider::SphereCollider(float radius, Vec3 center) {
    SetRadius(radius);
    SetCenter(center);
}

void SphereCollider::SetRadius(float value) {
    if (physics::Accept(std::isfinite(value), "sphere radius") && std::exchange(radius, value) != value)
        GeometryChanged();
}

physics::Geometry SphereCollider::MakeGeometry(Vec3 scale) const {
    scale = glm::abs(scale);
    // A radius of 0.5 at scale (1, 3, 2) becomes 1.5.
    return {std::make_shared<btSphereShape>(Extent(radius * std::max({scale.x, scale.y, scale.z})))};
}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center) {
    SetSize(radius, height);
    SetCenter(center);
}

void CapsuleCollider::SetSize(float newRadius, float newHeight) {
    if (!physics::Accept(std::isfinite(newRadius) && std::isfinite(newHeight), "capsule size"))
        return;
    radius = newRadius;
    height = newHeight;
    GeometryChanged();
}

physics::Geometry CapsuleCollider::MakeGeometry(Vec3 scale) const {
    scale = glm::abs(scale);
    const float scaledRadius = Extent(radius * std::max(scale.x, scale.z));
    // Bullet's height leaves out the caps: radius 0.5 and height 2 leave 1 between them. A capsule
    // shorter than its two caps becomes a ball.
    return {std::make_shared<btCapsuleShape>(scaledRadius, std::max(height * scale.y - 2 * scaledRadius, 0.0f))};
}

} // namespace engine
