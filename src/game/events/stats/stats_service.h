#pragma once

#include "game/api/services.h"
#include "game/events/stats/stats_providers.h"

namespace game {

/// Reads counters. They change only on the server.
class StatsService : public IApiService {
public:
    explicit StatsService(StatsStaticDataProvider table) : table(std::move(table)) {}

    /// Refreshes `PlayerStats()` and gives it; after a failure it is unchanged. With no id it is the own player's.
    Task<std::shared_ptr<PlayerStatsProvider>> GetPlayerStats(UID uid = {});
    /// Never null: empty for a car that the server does not know.
    virtual Task<std::shared_ptr<VehiclesStatsProvider>> GetVehicleStats(VIN vin);

    /// The own player's counters: one object for the whole run, which each load fills anew.
    const std::shared_ptr<PlayerStatsProvider>& PlayerStats() const { return playerStats; }
    std::vector<std::shared_ptr<VehiclesStatsProvider>> vehicleStats; ///< the latest reply

private:
    StatsStaticDataProvider table;
    const std::shared_ptr<PlayerStatsProvider> playerStats = std::make_shared<PlayerStatsProvider>();
};

} // namespace game
