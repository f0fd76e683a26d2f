#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Keeps a body's centre of mass on a marker.
class CenterOfMassPosition : public Component {
public:
    CenterOfMassPosition(Ref<Node> com, Ref<Rigidbody> rb) : com(com), rb(rb) {}

    void ResetCom() {
        // Far from the origin the way through world space is inexact, and each change costs a new inertia.
        const bool isChild = com->Parent() == Ref(GetNode());
        const Vec3 local = isChild ? com->LocalPosition() : GetNode().InverseTransformPoint(com->Position());
        if (local != rb->CenterOfMass())
            rb->SetCenterOfMass(local);
    }

private:
    void FixedUpdate() override { ResetCom(); }

    Ref<Node> com;
    Ref<Rigidbody> rb;
};

} // namespace game
