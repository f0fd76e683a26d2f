#pragma once

#include "content/stat_ids.h"

#include <array>

namespace wire {
namespace Stats {

/// The counters that the server keeps for each player and each car, numbered by content/stats.json and in the order
/// that screens show them. Distances are in kilometres, times in seconds and cars' prices in gold.
enum class ID { CONTENT_STAT_ENUMERATORS };

constexpr auto EnumValues(ID) {
    using enum ID;
    return std::array{CONTENT_STAT_NAMES};
}

} // namespace Stats
} // namespace wire
