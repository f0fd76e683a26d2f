#pragma once

#include "game/events/achievements/achievement_unlock_watcher.h"
#include "game/events/stats/stats_service.h"

namespace game {

/// The game decides when an achievement is reached; the server remembers the date.
class AchievementsService : public IApiService {
public:
    AchievementsService(std::shared_ptr<StatsService> statsService, AchievementFactory achievementFactory);

    void InitService() override;

    /// Rebuilds the one list from the server and gives it; after a failure it stands as it was.
    Task<std::shared_ptr<AchievementList>> GetAchievements();
    /// Reloads, and announces what has been reached. Without an answer from the server it announces nothing.
    Task<> CheckAchievementsStatus();
    bool UnlockManuallyAchievement(AchievementID id) const { return unlockWatcher.Unlocked(id); }

    Task<bool> UnlockAchievement(AchievementID id);
    Task<bool> UnlockAchievement(const std::string& achievementID);

    Callback<const Achievement&> onUnlockAchievementCallback;
    AchievementsUnlockedHolder achievementsUnlockedHolder;

private:
    Task<bool> Reload();
    void OnAchievementUnlocked(const Achievement& achievement);

    std::shared_ptr<StatsService> statsService;
    AchievementFactory achievementFactory;
    std::shared_ptr<AchievementList> achievementList = std::make_shared<AchievementList>();
    AchievementUnlockWatcher unlockWatcher{achievementList, statsService->PlayerStats()};
};

} // namespace game
