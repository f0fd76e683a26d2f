#pragma once

#include "content/achievement_ids.h"

#include <array>

namespace wire {

/// The achievements, by the names and numbers that content/achievements/list.json gives them.
enum class AchievementID { CONTENT_ACHIEVEMENT_ENUMERATORS };

constexpr auto EnumValues(AchievementID) {
    using enum AchievementID;
    return std::array{CONTENT_ACHIEVEMENT_NAMES};
}

} // namespace wire
