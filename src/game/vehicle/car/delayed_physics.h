#pragma once

#include "engine/physics/primitive_colliders.h"
#include "game/vehicle/car/center_of_mass_position.h"

namespace game {

/// Switches on the boxes beside it a second after it starts.
class DelayedCollision : public Component {
public:
    void EnableColliders() {
        for (const Ref<BoxCollider>& box : GetNode().GetComponents<BoxCollider>())
            box->SetEnabled(true);
        cp->ResetCom();
    }

    Ref<CenterOfMassPosition> cp;

private:
    void Start() override { CallAfter(1, Bind(this, &DelayedCollision::EnableColliders)); }
};

/// Lets go of some kinematic bodies a while after it starts.
class PhysicsEnablerDelay : public Component {
public:
    void EnablePhysics() {
        for (const Ref<Rigidbody>& body : rigidbodys)
            body->SetKinematic(false);
    }

    std::vector<Ref<Rigidbody>> rigidbodys;
    float delay = 0.5f; ///< seconds

private:
    void Start() override { CallAfter(delay, Bind(this, &PhysicsEnablerDelay::EnablePhysics)); }
};

} // namespace game
