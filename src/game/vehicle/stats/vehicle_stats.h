#pragma once

#include "engine/base/ordered_map.h"
#include "game/core/records/ids.h"
#include "game/core/records/stats.h"
#include "game/vehicle/stats/stat_params.h"

namespace game {

/// One counter of a car.
class IVehicleStat {
public:
    virtual ~IVehicleStat() = default;

    virtual Stats::ID ID() const = 0;
    /// What has been counted since the last reading.
    virtual StatParams ReadParameters() = 0;
};

using wire::CurrentVehicleStats;

struct VehicleStats {
    VIN vin;
    std::vector<std::shared_ptr<IVehicleStat>> vehicleStats;

    /// Starts every counter again.
    CurrentVehicleStats GetAllStatistics() const {
        CurrentVehicleStats current{vin};
        for (const auto& stat : vehicleStats)
            current.stats[stat->ID()] = stat->ReadParameters();
        return current;
    }
};

} // namespace game
