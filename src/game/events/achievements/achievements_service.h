#pragma once

#include "game/events/achievements/achievement_unlock_watcher.h"
#include "game/events/stats/stats_service.h"

namespace game {

class AchievementsService;

/// Tells the server of each achievement that has been reached. A refused one is told again at the next check.
class AchievementUnlockNotifier final : public IAchievementUnlockListener {
public:
    explicit AchievementUnlockNotifier(std::weak_ptr<AchievementsService> service) : service(std::move(service)) {}
    void OnAchievementUnlocked(const Achievement& achievement) override;

private:
    std::weak_ptr<AchievementsService> service;
};

/// The game decides when an achievement is reached; the server remembers the date.
class AchievementsService : public IApiService, public IAchievementUnlockListener {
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

    /// Hears first of each achievement reached, before the server and the banner.
    Callback<const Achievement&> OnUnlockAchievementCallback;
    const std::shared_ptr<AchievementsUnlockedHolder> achievementsUnlockedHolder =
        std::make_shared<AchievementsUnlockedHolder>();

private:
    Task<bool> Reload();
    void OnAchievementUnlocked(const Achievement& achievement) override;

    std::shared_ptr<StatsService> statsService;
    AchievementFactory achievementFactory;
    std::shared_ptr<AchievementList> achievementList = std::make_shared<AchievementList>();
    AchievementUnlockWatcher unlockWatcher{achievementList, statsService->PlayerStats()};
    std::shared_ptr<AchievementUnlockNotifier> notifier;
};

} // namespace game
