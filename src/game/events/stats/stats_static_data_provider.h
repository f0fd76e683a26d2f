#pragma once

#include "engine/base/json/record.h"
#include "game/core/records/stats.h"

namespace game {

/// How one counter is shown.
struct StatStaticData {
    Stats::ID stat{};
    std::string title;
    std::string description;
    std::string icon; ///< its name in the icon font

    /// The number that the server's keys are matched against.
    int HashedID() const { return static_cast<int>(stat); }

    void Describe(Fields& fields) {
        fields("stat", stat);
        fields.Derived("number", HashedID()); // the enumeration is made from it
        fields.Derived("label", IsEnumerator(stat) ? Stats::ResolveStat(stat).label : ""); // the build reads it
        fields("title", title);
        fields("description", description);
        fields("icon", icon);
    }
};

struct StatsStaticDataProvider {
    std::vector<StatStaticData> meta;

    static StatsStaticDataProvider Load();

    std::optional<StatStaticData> TryProvide(Stats::ID statKey) const;
    const StatStaticData& Provide(int index) const { return meta.at(index); }
    /// Gives each counter that content forgot a row that says so.
    void AddMissingRows();
};

} // namespace game
