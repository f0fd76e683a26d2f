/*
 * Fetches counters from the server and rebuilds their display lists before handing them out.
 */
#include "game/events/stats/stats_service.h"

namespace game {

Task<std::shared_ptr<PlayerStatsProvider>> StatsService::GetPlayerStats(UID uid) {
    if (const auto reply = co_await client->SendAsync<std::optional<BaseStatsProvider>>("player/stats", uid)) {
        playerStats->SetData(*reply);
        // SetData replaces only the raw counters, so without this call the display list would
        // still show the previous ones.
        playerStats->ToStatsView(table);
    }
    co_return playerStats;
}

Task<std::shared_ptr<VehiclesStatsProvider>> StatsService::GetVehicleStats(VIN vin) {
    // The request takes a list of cars; here it holds just one, so only the first entry of the
    // reply is prepared.
    vehicleStats = co_await client->SendAsync<decltype(vehicleStats)>("player/stats/vehicles", std::vector{vin});
    if (vehicleStats.empty())
        co_return std::make_shared<VehiclesStatsProvider>();
    vehicleStats.front()->ToStatsView(table);
    co_return vehicleStats.front();
}

} // namespace game
