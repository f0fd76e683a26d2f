/*
 * Sums the distance that a vehicle covers in metres and hands it over in kilometres, as one of the
 * counters that VehicleStats gathers. Reading it also empties the sum.
 */
#pragma once

#include "engine/async/time.h"
#include "engine/math/math.h"
#include "game/core/records/stats.h"
#include "game/vehicle/stats/vehicle_stats.h"

namespace game {

/// The odometer. It reports whole kilometres, and drops the rest.
class DrivenDistance : public IVehicleStat {
public:
    /// Once in each physics step.
    void UpdateTotalDistance(float speed) {
        // The speed is rounded before it is scaled, so creeping at 0.4 adds nothing. The absolute
        // value makes reversing count too.
        totalDistanceInMeters +=
            Time::FixedDelta() * static_cast<float>(RoundToInt(std::abs(speed))) * UNITS_TO_MS_COEFFICIENT;
    }
    void ResetTotalDistance() { totalDistanceInMeters = 0; }
    static int ConvertDistanceFromMetersToKilometers(float meters) { return RoundToInt(meters / 1000); }

    Stats::ID ID() const override { return Stats::ID::VehicleDrivenDistance; }
    StatParams ReadParameters() override {
        // The exchange clears the whole sum: 1400 m reports 1, and the other 400 m are not carried
        // over.
        StatParams change{ConvertDistanceFromMetersToKilometers(std::exchange(totalDistanceInMeters, 0))};
        change.IncreaseModification();
        return change;
    }

private:
    static constexpr float UNITS_TO_MS_COEFFICIENT = 0.87317f;

    float totalDistanceInMeters = 0;
};

} // namespace game
