#pragma once

namespace game {

/// The figure that is shown for an engine.
struct HorsePowerCalculator {
    float torque = 0; ///< N m
    float maxRpm = 0;

    float CalculateHP() const { return torque * maxRpm / 7127; }
};

} // namespace game
