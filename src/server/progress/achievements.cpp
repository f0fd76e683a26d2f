/*
 * Records the moment at which the caller first unlocked an achievement, and lists them in the
 * order of their rows.
 */
#include "server/progress/achievements.h"

namespace server {

AchievementSaves GetMyAchievements(Call& call, const std::string&) {
    return {call.db.All<AchievementSave>(
                "SELECT achievement, unlocked_at FROM achievements WHERE player = ? ORDER BY rowid", call.player),
            call.player};
}

void UnlockAchievement(Call& call, const std::string& name) {
    // A name that is no AchievementID is refused before anything is written.
    call.db.Run("INSERT OR IGNORE INTO achievements VALUES (?, ?, ?)", call.player,
                Require(engine::EnumFromName<AchievementID>(name)), call.now);
}

} // namespace server
