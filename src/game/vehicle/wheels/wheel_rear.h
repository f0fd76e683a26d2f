#pragma once

#include "game/vehicle/wheels/wheel.h"

namespace game {

/// A wheel on the live axle. `WheelsAngle` carries its view; it only leans and spins that.
class WheelRear : public Wheel {
    void SetPositionsToWheelViewAndWheelHub() override;
};

} // namespace game
