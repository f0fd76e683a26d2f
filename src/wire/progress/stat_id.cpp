/*
 * Turns a counter's id into its label by position, the names and the labels being parallel lists.
 */
#include "wire/progress/stat_id.h"

#include "engine/base/errors.h"

#include <algorithm>

namespace wire {
namespace Stats {
namespace {

constexpr std::array labels{CONTENT_STAT_LABELS};
// Compares lengths only: labels in another order would still compile, under the wrong counters.
static_assert(labels.size() == EnumValues(ID{}).size());

} // namespace

StatLabel ResolveStat(ID statID) {
    constexpr auto ids = EnumValues(ID{});
    const auto found = std::ranges::find(ids, statID);
    if (found == ids.end())
        throw engine::Error("Invalid stat ID");
    return {labels[found - ids.begin()], {}};
}

// Throws for a number that is no stat, as ResolveStat does.
bool IsVehicleStat(ID statID) {
    return ResolveStat(statID).label.starts_with("Vehicle.");
}

} // namespace Stats
} // namespace wire
