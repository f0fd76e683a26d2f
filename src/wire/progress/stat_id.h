#pragma once

#include "content/stat_ids.h"

#include <array>
#include <string_view>

namespace wire {
namespace Stats {

/// The counters that the server keeps for each player and each car, numbered by content/stats.json and in the order
/// that screens show them. Distances are in kilometres, times in seconds and cars' prices in gold.
enum class ID { CONTENT_STAT_ENUMERATORS };

constexpr auto EnumValues(ID) {
    using enum ID;
    return std::array{CONTENT_STAT_NAMES};
}

/// What a counter is called where it is logged or grouped. The label's part before the dot, "Vehicle" or "Player",
/// says whose counter it is; the description is for whoever reads the label, and is empty for every one so far.
struct StatLabel {
    std::string_view label;
    std::string_view description;
};

/// An error for a number that is no stat.
StatLabel ResolveStat(ID statID);

/// Whether a car keeps this counter, rather than its owner.
bool IsVehicleStat(ID statID);

} // namespace Stats
} // namespace wire
