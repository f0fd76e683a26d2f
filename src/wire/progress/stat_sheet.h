#pragma once

#include "engine/base/ordered_map.h"
#include "wire/ids.h"
#include "wire/progress/stat_id.h"

namespace wire {

/// The counters of one player or one car: the answer of "player/stats", and a line of "player/stats/vehicles".
struct StatSheet {
    std::string id;                                ///< of the player or the car
    engine::OrderedMap<Stats::ID, int> statistics; ///< in the order in which they are shown

    void Describe(Fields& fields);
};

/// One change of one counter, as a car reports it.
struct StatParams {
    int statValue = 0;
    std::string modificationType; ///< "inc", "set", "max" or "min"

    int StatValue() const { return statValue; }
    void IncreaseModification() { modificationType = "inc"; }
    void DecreaseModification() {
        IncreaseModification();
        statValue = -statValue;
    }
    void SetModification() { modificationType = "set"; }
    void MaxModification() { modificationType = "max"; }
    void MinModification() { modificationType = "min"; }

    void Describe(Fields& fields);
};

/// What a car counted during an event, handed in as the text of the event's parameter `vehicleStatsParameter`.
/// The server believes only the distance, and only as far as the car can have come.
struct CurrentVehicleStats {
    VIN vin;
    engine::OrderedMap<Stats::ID, StatParams> stats;

    void Describe(Fields& fields);
};

} // namespace wire
