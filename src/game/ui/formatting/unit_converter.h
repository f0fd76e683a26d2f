#pragma once

#include <string>

namespace game {

enum class UnitSystemType { METRIC, IMPERIAL };

enum class WeightUnit { Kilograms, Pounds };

namespace UnitConverter {

// From metres a second
inline constexpr float KM_SPEED_COEFFICIENT = 3.6f;
inline constexpr float MPH_SPEED_COEFFICIENT = 2.23694f;

inline constexpr float METERS_IN_YARD = 0.9144f;
inline constexpr float METERS_IN_FOOT = 0.3048f;

struct SpeedUnit {
    float coefficient;
    std::string label;
};

SpeedUnit GetSpeedUnitSettings(UnitSystemType unitSystem);
/// A whole number in the unit that suits its size.
std::string GetDistanceText(float metres, UnitSystemType unitSystem);

} // namespace UnitConverter

} // namespace game
