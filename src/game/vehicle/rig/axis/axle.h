#pragma once

#include "game/vehicle/rig/axis/wheel_axis.h"

namespace game {

/// Tilts a beam axle by the heights of two axis wheels, and spins their views.
class Axle : public Component {
public:
    /// Zero for any side but left and right.
    Vec3 GetWheelPostion(WheelSide side) const;

    Ref<WheelAxis> leftWheelAxis;
    Ref<WheelAxis> rightWheelAxis;
    Ref<Node> leftWheelView;
    Ref<Node> rightWheelView;
    float angleMultiplier = 45; ///< degrees at a slope of 1

private:
    void LateUpdate() override;
};

/// Raises and tilts a beam axle between two wheel colliders.
class NewAxle : public Component {
public:
    Ref<WheelCollider> leftWheelCollider;
    Ref<WheelCollider> rightWheelCollider;
    float angleMultiplier = 45;

private:
    void Awake() override;
    void LateUpdate() override;

    Ref<Node> transformHelper; ///< stays where the axle began
    float distance = 0;
};

} // namespace game
