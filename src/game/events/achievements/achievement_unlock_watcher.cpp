/*
 * Compares each achievement's requirements with the player's counters and tells the listeners of
 * those reached but still locked. Manual unlocks skip the requirements and join the same path at
 * NotifyListeners.
 */
#include "game/events/achievements/achievement_unlock_watcher.h"

#include "engine/base/log.h"

namespace game {

void AchievementUnlockWatcher::CheckAchievements() const {
    // A listener must not rebuild the shared list during its call, because that would invalidate
    // this loop.
    for (const Achievement& achievement : achievementList->all) {
        const std::string name = EnumName(achievement.id);
        LogInfo("check Achievements {0} status {1}", name, achievement.requirements.size());
        const auto [isFinished, percent] = CalculateProgressStatusIsFinished(achievement.requirements, *playerStats);
        if (isFinished && !achievement.IsUnlocked()) {
            LogInfo("Achievements {0} is unlocked", name);
            NotifyListeners(achievement);
        }
        LogInfo("Achievements {0} progress is {1:.2f} %", name, percent);
    }
}

bool AchievementUnlockWatcher::NotifyListeners(const std::optional<Achievement>& achievement) const {
    if (!achievement || achievement->IsUnlocked())
        return false;
    // Locking keeps a listener alive for the length of its call. The result is true even when no
    // listener is left.
    for (const std::weak_ptr<IAchievementUnlockListener>& each : listeners)
        if (const std::shared_ptr<IAchievementUnlockListener> listener = each.lock())
            Guarded([&] { listener->OnAchievementUnlocked(*achievement); });
    return true;
}

} // namespace game
