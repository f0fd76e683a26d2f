/*
 * Loads the achievement rows and their requirements from JSON content, and finds a row by its id.
 */
#include "game/events/achievements/achievement_databases.h"

#include "engine/base/json/content.h"

namespace game {

AchievementsDatabase AchievementsDatabase::Load() {
    return ReadContent<AchievementsDatabase>("achievements/list.json");
}

std::optional<AchievementBase> AchievementsDatabase::GetAchievement(AchievementID id) const {
    const auto row = std::ranges::find(achievements, id, &AchievementBase::id);
    return row == achievements.end() ? std::nullopt : std::optional(*row);
}

AchRequirementsDatabase AchRequirementsDatabase::Load() {
    // The outer braces fill the struct and the inner ones its base, where `requirements` lives.
    return {{ReadContent<decltype(requirements)>("achievements/requirements.json")}};
}

} // namespace game
