#pragma once

#include "engine/base/ordered_map.h"
#include "game/core/records/vehicles/simple_meta_vehicle_data.h"
#include "game/events/stats/i_stats_provider.h"
#include "game/events/stats/stats_static_data_provider.h"
#include "wire/progress/stat_sheet.h"

namespace game {

/// Counters as the server sends them.
struct BaseStatsProvider : IStatsProvider<Stats::ID>, wire::StatSheet {
    std::string Name() const override { return "Player Stats"; }
    int GetOrZero(Stats::ID stat) override { return statistics[stat]; }
    /// Nothing when it was missing; it is then added as 0 too.
    std::optional<int> Get(Stats::ID stat);
    void SetData(const BaseStatsProvider& other) { *this = other; }
};

struct StatView {
    StatStaticData stat;
    int value = 0;
};

struct BaseViewStatsProvider : BaseStatsProvider {
    std::vector<StatView> statsView;

    /// Rebuilds the list for showing. A counter that the table lacks is logged and left out.
    void ToStatsView(const StatsStaticDataProvider& table);
};

struct PlayerStatsProvider : BaseViewStatsProvider {};

struct VehiclesStatsProvider : BaseViewStatsProvider {
    std::shared_ptr<SimpleMetaVehicleData> vehicle;
    std::string vehicleName;

    std::string Name() const override { return "Vehicle Stats"; }
    void SetVehicle(std::shared_ptr<SimpleMetaVehicleData> data);
};

} // namespace game
