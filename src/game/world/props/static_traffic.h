#pragma once

#include "engine/physics/wheel_collider.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// A parked car, which can be pushed.
class StaticTraffic final : public Component {
public:
    // For setting up one that stands on sprung wheels.

    void CreateWheelCollidersIfNeeded();
    /// Moves it up or down until its lowest wheel touches the ground, if there is any below.
    void PlaceCarNearGround();
    /// Puts each wheel's model where its collider is.
    void UpdateWheelPositions();

    std::vector<Ref<WheelCollider>> wheelColliders;
    std::vector<Ref<Node>> wheelMeshes;
    float suspensionDistance = 0.1f;

private:
    void Start() override;
};

} // namespace game
