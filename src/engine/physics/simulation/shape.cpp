/*
 * Copies a collider's state into its shape and derives the world pose and bounds from it.
 * ReadCollider rebuilds the geometry only when it must and moves the shape from one body's list to
 * another's; FollowBody then places it, and is enough alone when only the body has moved.
 */
#include "engine/physics/simulation/shape.h"

#include "engine/physics/simulation/body.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace engine::physics {
namespace {

constexpr float scaleTolerance = 1e-4f; ///< below this, a change of scale is round-off

Bounds BoundsAt(const btCollisionShape& geometry, const Pose& pose) {
    btVector3 min;
    btVector3 max;
    geometry.getAabb(ToBullet(pose), min, max);
    return {FromBullet(min), FromBullet(max)};
}

} // namespace

bool Shape::ReadCollider() {
    const Node& node = collider->GetNode();
    Body* const newBody = Body::Above(node);
    node.WorldMatrix(); // a node tells of its next move only once this one has been read
    const Placement placement = PlacementWithin(newBody, node, collider->center);
    if (!Accept(placement.pose.IsFinite() && IsFinite(placement.scale), "collider pose"))
        return false;

    // The stored scale is the one the geometry was built with, so small changes add up until they
    // pass the tolerance. An earlier mark is kept.
    outdated |= newBody != body || glm::distance(placement.scale, scale) > scaleTolerance;
    // The trigger flag is not compared, so a change of it alone is taken in only when `outdated`
    // is set.
    if (!outdated && placement.pose == local && node.GetLayer() == layer)
        return false;

    if (std::exchange(outdated, false)) {
        scale = placement.scale;
        geometry = collider->MakeGeometry(scale);
        ++revision;
    }
    if (newBody != body) {
        if (body)
            body->Detach(*this);
        if (newBody)
            newBody->shapes.push_back(this);
        body = newBody;
    }
    revision += !body; // contact points on scenery are kept in world space
    local = placement.pose;
    layer = node.GetLayer();
    trigger = collider->trigger;
    FollowBody();
    return true;
}

void Shape::FollowBody() {
    pose = body ? body->pose * local : local;
    bounds = geometry.bullet ? BoundsAt(*geometry.bullet, pose) : Bounds();
}

Bounds Shape::LocalBounds() const {
    // Needs geometry that is not null, unlike FollowBody.
    return BoundsAt(*geometry.bullet, {});
}

bool Shape::IsConvex() const {
    return geometry.bullet && geometry.bullet->isConvex();
}

bool Shape::IsSimulated() const {
    return body && body->IsSimulated();
}

bool Shape::IsSettled() const {
    return !body || body->settled;
}

Vec3 Shape::Velocity() const {
    return body ? body->Velocity() : Vec3();
}

} // namespace engine::physics
