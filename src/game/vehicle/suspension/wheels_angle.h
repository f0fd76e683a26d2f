#pragma once

#include "game/vehicle/wheels/wheel.h"

namespace game {

/// Keeps the live axle, and with it the rear wheels' views, between the two rear wheels.
class WheelsAngle : public Component {
public:
    void Init(Ref<Wheel> leftWheel, Ref<Wheel> rightWheel, Node& vehicle);

    float GetAngleCamber() const { return axle->LocalEulerAngles().z; }
    float GetAngleSteer() const { return axle->LocalEulerAngles().y; }
    /// How much longer the right spring is than the left one, as a fraction of travel.
    float GetCompressionDifference() const;

    Ref<Node> axle;

private:
    // By frame, so that the tyres stay on the road between two steps.
    void Update() override;

    Ref<Wheel> left;
    Ref<Wheel> right;
    Ref<Node> vehicleTransform;
};

/// Metres from the top of the travel down to the wheel; all of the travel while it is in the air.
float SpringLength(const WheelCollider& collider);

} // namespace game
