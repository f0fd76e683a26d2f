/*
 * Chooses the unit and label for speeds and distances by the player's unit system. A value outside
 * the enum logs a warning and is treated as metric.
 */
#include "game/ui/formatting/unit_converter.h"

#include "engine/base/log.h"
#include "engine/math/math.h"
#include "game/prelude.h"

namespace game {
namespace {

void WarnOfUnknownSystem() {
    LogWarning("Unknown Unit System type. Defaulting to Metric.");
}

} // namespace

UnitConverter::SpeedUnit UnitConverter::GetSpeedUnitSettings(UnitSystemType unitSystem) {
    if (unitSystem == UnitSystemType::IMPERIAL)
        return {MPH_SPEED_COEFFICIENT, "MPH"};
    if (unitSystem != UnitSystemType::METRIC)
        WarnOfUnknownSystem();
    return {KM_SPEED_COEFFICIENT, "KM/H"};
}

std::string UnitConverter::GetDistanceText(float metres, UnitSystemType unitSystem) {
    constexpr float mile = 1609.344f;
    constexpr float kilometre = 1000;
    // Converts and rounds to a whole number: 100 metres in yards are 109.36, so "109 yd".
    const auto in = [metres](float unit, const char* name) {
        return fmt::format("{0} {1}", RoundToInt(metres / unit), name);
    };

    switch (unitSystem) {
    // The limits compare the unrounded length, so 999.7 metres still read "1000 m".
    case UnitSystemType::METRIC: return metres < kilometre ? in(1, "m") : in(kilometre, "km");
    case UnitSystemType::IMPERIAL:
        return metres < METERS_IN_YARD ? in(METERS_IN_FOOT, "ft")
               : metres < mile         ? in(METERS_IN_YARD, "yd")
                                       : in(mile, "mi");
    }
    // Both systems return above, so only an unknown value gets here, and it stays in metres at any
    // length.
    WarnOfUnknownSystem();
    return in(1, "m");
}

} // namespace game
