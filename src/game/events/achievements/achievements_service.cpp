#include "game/events/achievements/achievements_service.h"

#include "engine/base/log.h"

namespace game {

AchievementsService::AchievementsService(std::shared_ptr<StatsService> statsService,
                                         AchievementFactory achievementFactory)
    : statsService(std::move(statsService)), achievementFactory(std::move(achievementFactory)) {}

void AchievementsService::InitService() {
    unlockWatcher.listeners.Subscribe(Bind(this, &AchievementsService::OnAchievementUnlocked));
}

Task<bool> AchievementsService::Reload() {
    const auto saves =
        co_await client->SendAsync<std::optional<AchievementSavesDto>>("player/achievements", std::string());
    if (saves)
        achievementFactory.CreateAchievementList(*achievementList, *saves, *co_await statsService->GetPlayerStats());
    co_return saves.has_value();
}

Task<std::shared_ptr<AchievementList>> AchievementsService::GetAchievements() {
    co_await Reload();
    co_return achievementList;
}

Task<> AchievementsService::CheckAchievementsStatus() {
    if (co_await Reload())
        unlockWatcher.CheckAchievements();
}

Task<bool> AchievementsService::UnlockAchievement(AchievementID id) {
    return client->SendAsync<bool>("player/achievement/unlock", EnumName(id));
}

Task<bool> AchievementsService::UnlockAchievement(const std::string& achievementID) {
    return client->SendAsync<bool>("player/achievements/unlock", achievementID);
}

void AchievementsService::OnAchievementUnlocked(const Achievement& achievement) {
    onUnlockAchievementCallback(achievement);
    LogInfo("On Achievements {0} unlocked", EnumName(achievement.id));
    UnlockAchievement(achievement.id);
    achievementsUnlockedHolder.OnAchievementUnlocked(achievement);
}

} // namespace game
