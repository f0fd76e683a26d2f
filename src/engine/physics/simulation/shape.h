#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/simulation/accept.h"
#include "engine/physics/simulation/pose.h"
#include "engine/scene/node.h"

class btCollisionShape;
struct btDbvtNode;

namespace engine::physics {

class Body;

struct Geometry {
    std::shared_ptr<btCollisionShape> bullet; ///< null when there is nothing to hit
};

/// An enabled collider as the simulation knows it.
struct Shape : std::enable_shared_from_this<Shape> {
    Shape(Collider& collider, uint64_t id) : collider(&collider), id(id) {}

    /// Of a collider that is enabled.
    static Shape& Of(const Collider& collider) { return *collider.shape; }

    /// Takes in the collider's settings, body, layer and pose. Says whether any of them differed.
    bool ReadCollider();
    void FollowBody();
    /// In the shape's own space.
    Bounds LocalBounds() const;
    bool IsConvex() const;
    bool IsSimulated() const;
    /// Whether it has stood still since before the latest step.
    bool IsSettled() const;
    Vec3 Velocity() const;

    Collider* collider; ///< null once the shape has left the world
    const uint64_t id;  ///< rises with age, so that pairs are solved in the same order on every run
    Body* body = nullptr;
    Geometry geometry;
    Pose local; ///< relative to the body; for scenery, to the world
    Pose pose;
    Vec3 scale;
    Bounds bounds;
    btDbvtNode* leaf = nullptr;
    Layer layer = Layer::Default;
    bool trigger = false;
    int revision = 0;      ///< changes when contacts that were found earlier no longer hold
    bool outdated = true;  ///< the geometry must be made anew
    bool queued = false;   ///< for `World::Sync`
    bool changed = false;  ///< since the last step
    bool searched = false; ///< its surroundings were looked at in this step
};

} // namespace engine::physics
