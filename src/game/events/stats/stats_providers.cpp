/*
 * Looks up raw counters, joins them with their titles for showing, and ties a set of them to a
 * car.
 */
#include "game/events/stats/stats_providers.h"

#include "engine/base/log.h"

namespace game {

std::optional<int> BaseStatsProvider::Get(Stats::ID stat) {
    // Must be asked before GetOrZero, which inserts a missing counter and would make each one look
    // known.
    const bool wasKnown = statistics.contains(stat);
    const int value = GetOrZero(stat);
    return wasKnown ? std::optional(value) : std::nullopt;
}

void BaseViewStatsProvider::ToStatsView(const StatsStaticDataProvider& table) {
    statsView.clear();
    for (const auto& [stat, value] : statistics) {
        if (const std::optional<StatStaticData> row = table.TryProvide(stat))
            statsView.push_back({*row, value});
        else
            LogWarning("Stat with Key:{0} cant be provided by StatsInfoProvider.", static_cast<int>(stat));
    }
}

// Null leaves the previous car and its name in place.
void VehiclesStatsProvider::SetVehicle(std::shared_ptr<SimpleMetaVehicleData> data) {
    if (data) {
        // Read before the pointer is moved away.
        vehicleName = data->Name();
        vehicle = std::move(data);
    }
}

} // namespace game
