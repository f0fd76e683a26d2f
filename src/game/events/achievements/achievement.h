#pragma once

#include "game/events/achievements/achievement_databases.h"

namespace game {

/// What the server remembers of one achievement. The default date means "never".
struct AchievementSave {
    AchievementID id{};
    DateTime rewardedOn;
    DateTime unlockedOn;

    bool IsUnlocked() const { return unlockedOn != DateTime(); }
    bool IsRewardReceived() const { return rewardedOn != DateTime(); }

    void Describe(Fields& fields) {
        fields("id", id);
        fields("rewardedOn", rewardedOn);
        fields("unlockedOn", unlockedOn);
    }
};

struct AchievementSavesDto {
    std::vector<AchievementSave> achievements;
    std::string uid;

    AchievementSave TryGetOrDefault(AchievementID id) const;

    void Describe(Fields& fields) {
        fields("achievements", achievements);
        fields("UID", uid);
    }
};

/// One achievement as it stands for the player.
struct Achievement : AchievementBase {
    EventReward reward;
    RequirementsComposition<Stats::ID> requirements;
    float progress = 0; ///< percent
    AchievementSave status;

    bool IsUnlocked() const { return status.IsUnlocked(); }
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
