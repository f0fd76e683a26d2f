#pragma once

#include "engine/physics/contact_listeners.h"
#include "engine/physics/rigidbody.h"
#include "game/vehicle/effects/effects_manager.h"

namespace game {

/// Beside a body, strikes sparks wherever that touches something while it moves.
class SparksPlate : public Component, public CollisionListener {
    static constexpr float sparkingSpeed = 1; ///< m/s

    void OnCollisionEnter(const Collision& collision) override { OnCollisionStay(collision); }
    void OnCollisionStay(const Collision& collision) override {
        if (EffectsManager::ins && glm::length(GetNode().GetComponent<Rigidbody>()->Velocity()) > sparkingSpeed)
            EffectsManager::ins->CarSparksCollision().PlayAtPosition(collision.contacts[0].point);
    }
};

} // namespace game
