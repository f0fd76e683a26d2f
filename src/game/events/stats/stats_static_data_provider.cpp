/*
 * Loads the table of counter titles and looks rows up by number.
 */
#include "game/events/stats/stats_static_data_provider.h"

#include "engine/base/json/content.h"

namespace game {

StatsStaticDataProvider StatsStaticDataProvider::Load() {
    StatsStaticDataProvider table{ReadContent<std::vector<StatStaticData>>("stats.json")};
    // After this, each enumerator has a row, so only a number outside the enumeration can still
    // miss in TryProvide.
    table.AddMissingRows();
    return table;
}

std::optional<StatStaticData> StatsStaticDataProvider::TryProvide(Stats::ID statKey) const {
    // If two rows share a number, the first one wins.
    const auto row = std::ranges::find(meta, static_cast<int>(statKey), &StatStaticData::HashedID);
    return row == meta.end() ? std::nullopt : std::optional(*row);
}

void StatsStaticDataProvider::AddMissingRows() {
    for (const auto& [stat, name] : Enumerators<Stats::ID>())
        if (!TryProvide(stat))
            meta.push_back({stat, "UNKNOWN", std::string(name)});
}

} // namespace game
