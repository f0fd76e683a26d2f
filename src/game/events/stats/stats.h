#pragma once

#include "content/stat_ids.h"
#include "engine/base/text/enum_name.h"
#include "game/prelude.h"

namespace game {

namespace Stats {

/// The counters that the server keeps for each player and each car. It knows them by the numbers that
/// content/stats.json gives them.
enum class ID { CONTENT_STAT_ENUMERATORS };

constexpr auto EnumValues(ID) {
    using enum ID;
    return std::array{CONTENT_STAT_NAMES};
}

/// Such as "Vehicle.DrivenDistance". An error for a number that is no stat.
std::string Label(ID id);

} // namespace Stats

} // namespace game
