#pragma once

#include "game/vehicle/wheels/arc_move_wheel.h"
#include "game/vehicle/wheels/wheel.h"
#include "game/vehicle/wheels/wheel_collider_radius_changer.h"

namespace game {

/// A wheel on swinging arms. Its view and its hub stand under a holder that has the collider's place.
class WheelFront : public Wheel {
public:
    void SetWheelbase(float width, WheelSide wheelSide) override { arcMove.SetWheelbaseWidth(width, wheelSide); }

private:
    void Start() override;
    void OnFixedUpdate() override;
    void FixedUpdatePositionCalculations() override;
    void LateUpdatePositionCalculations() override;
    void SetPositionsToWheelViewAndWheelHub() override;
    void OnRadiusChangerInit() override { radiusChanger.emplace(*wheelCollider); }

    ArcMoveWheel arcMove;
    std::optional<WheelColliderRadiusChanger> radiusChanger;
};

} // namespace game
