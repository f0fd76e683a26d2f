#pragma once

#include "engine/base/event.h"
#include "game/events/achievements/achievement.h"

namespace game {

/// Hears of an achievement that has been reached and that the server does not yet count as unlocked.
class IAchievementUnlockListener {
public:
    virtual void OnAchievementUnlocked(const Achievement& achievement) = 0;

protected:
    ~IAchievementUnlockListener() = default;
};

/// Announces achievements that have been reached. It marks nothing itself: an achievement counts as unlocked once
/// the server says so, and until then every check announces it again.
class AchievementUnlockWatcher {
public:
    AchievementUnlockWatcher(std::shared_ptr<const AchievementList> achievementList,
                             std::shared_ptr<IStatsProvider<Stats::ID>> playerStats)
        : achievementList(std::move(achievementList)), playerStats(std::move(playerStats)) {}

    /// Listeners hear in the order in which they were added; one that is gone is skipped.
    void AddListener(std::weak_ptr<IAchievementUnlockListener> listener) { listeners.push_back(std::move(listener)); }

    void CheckAchievements() const;
    /// Announces it whatever its requirements, unless it is unlocked already; says whether it did.
    bool Unlocked(AchievementID id) const { return NotifyListeners(achievementList->Get(id)); }
    bool Unlocked(std::string_view name) const { return NotifyListeners(achievementList->Get(name)); }

private:
    bool NotifyListeners(const std::optional<Achievement>& achievement) const;

    std::shared_ptr<const AchievementList> achievementList;
    std::shared_ptr<IStatsProvider<Stats::ID>> playerStats;
    std::vector<std::weak_ptr<IAchievementUnlockListener>> listeners;
};

/// Keeps announced achievements until a banner can show them.
class AchievementsUnlockedHolder final : public IAchievementUnlockListener {
public:
    void OnAchievementUnlocked(const Achievement& achievement) override { unlockedAchievements.push_back(achievement); }
    bool HasUnlockedAchievement() const { return !unlockedAchievements.empty(); }
    /// Hands them over; none are left.
    std::vector<Achievement> GetUnlockedAchievements() { return std::exchange(unlockedAchievements, {}); }

private:
    std::vector<Achievement> unlockedAchievements;
};

} // namespace game
