#pragma once

#include "game/events/achievements/achievement_databases.h"
#include "wire/progress/achievement_save.h"

namespace game {

using wire::AchievementSave;

struct AchievementSavesDto : wire::AchievementSavesDto {
    AchievementSave TryGetOrDefault(AchievementID id) const;
};

/// One achievement as it stands for the player.
struct Achievement : AchievementBase {
    EventReward reward;
    RequirementsComposition<Stats::ID> requirements;
    float progress = 0; ///< percent
    AchievementSave status;

    bool IsUnlocked() const { return status.IsUnlocked(); }
    /// The default date while it is locked.
    DateTime UnlockedOn() const { return status.unlockedOn; }
    void SetPlayerProgressStatus(const AchievementSave& save) { status = save; }
    void CalculateProgress(IStatsProvider<Stats::ID>& stats);
};

struct AchievementList {
    std::vector<Achievement> all;

    std::optional<Achievement> Get(AchievementID id) const;
    /// By the name or the number of its id; any other text is an error.
    std::optional<Achievement> Get(std::string_view text) const;
};

/// Puts together what content, the server and the counters each know of an achievement.
struct AchievementFactory {
    AchievementsDatabase achievementDatabase;
    RewardProvider rewardDatabase;
    AchRequirementsDatabase requirementsDatabase;

    /// Locked, with no progress.
    Achievement CreateAchievement(AchievementID id) const;
    void CreateAchievementList(AchievementList& list, const AchievementSavesDto& saves,
                               IStatsProvider<Stats::ID>& stats) const;
};

} // namespace game
