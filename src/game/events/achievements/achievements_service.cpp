/*
 * Connects the achievement list, the watcher and the server. A check reloads the list, lets the
 * watcher find what has been reached, and the notifier then sends each id to the server. The list
 * object is shared with the watcher and with callers, so a reload reaches them all. InitService
 * must run before the first check, or nobody hears of it.
 */
#include "game/events/achievements/achievements_service.h"

#include "engine/base/log.h"

namespace game {

// `unlockWatcher` is built from `statsService` and `achievementList`, so both must stay declared
// before it.
AchievementsService::AchievementsService(std::shared_ptr<StatsService> statsService,
                                         AchievementFactory achievementFactory)
    : statsService(std::move(statsService)), achievementFactory(std::move(achievementFactory)) {}

void AchievementUnlockNotifier::OnAchievementUnlocked(const Achievement& achievement) {
    LogInfo("On Achievements {0} unlocked", EnumName(achievement.id));
    if (const std::shared_ptr<AchievementsService> achievements = service.lock())
        achievements->UnlockAchievement(achievement.id);
}

// The service hears first, then the server is told, then the banner queues it.
void AchievementsService::InitService() {
    const std::shared_ptr<AchievementsService> self = Share(this);
    // The watcher holds listeners weakly, so the notifier needs this member to stay alive. A
    // second InitService would add the listeners again.
    notifier = std::make_shared<AchievementUnlockNotifier>(self);
    unlockWatcher.AddListener(std::static_pointer_cast<IAchievementUnlockListener>(self));
    unlockWatcher.AddListener(notifier);
    unlockWatcher.AddListener(achievementsUnlockedHolder);
}

Task<bool> AchievementsService::Reload() {
    const auto saves =
        co_await client->SendAsync<std::optional<AchievementSavesDto>>("player/achievements", std::string());
    // The counters are awaited before the factory is called, so the list is not left half built
    // while this task is suspended.
    if (saves)
        achievementFactory.CreateAchievementList(*achievementList, *saves, *co_await statsService->GetPlayerStats());
    co_return saves.has_value();
}

Task<std::shared_ptr<AchievementList>> AchievementsService::GetAchievements() {
    co_await Reload();
    co_return achievementList;
}

Task<> AchievementsService::CheckAchievementsStatus() {
    // Checking only after a successful reload keeps old unlock states from being announced again.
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
    if (OnUnlockAchievementCallback)
        OnUnlockAchievementCallback(achievement);
}

} // namespace game
