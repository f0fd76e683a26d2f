#pragma once

#include "engine/physics/collider.h"

#include <vector>

/// A component that implements one of these hears about the colliders on its node and, beside a `Rigidbody`, about
/// all colliders of that body: once for each pair of colliders, after the step, and only while it is enabled.
/// Nothing more is heard of a pair once either collider is switched off or destroyed, not even an exit.
namespace engine {

struct ContactPoint {
    Vec3 point;
    Vec3 normal; ///< away from the other collider
};

struct Collision {
    Ref<Collider> own;
    Ref<Collider> other;
    Ref<Rigidbody> otherBody;           ///< unset for scenery
    Vec3 relativeVelocity;              ///< the other's less our own, from before the impact
    std::vector<ContactPoint> contacts; ///< at least one
};

class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision&) {}
    /// On each later step of the contact, unless the bodies sleep.
    virtual void OnCollisionStay(const Collision&) {}

protected:
    ~CollisionListener() = default;
};

/// Both sides hear of an overlap in which one is a trigger and at least one belongs to a body, kinematic or not.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

} // namespace engine
