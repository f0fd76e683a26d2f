#pragma once

#include "content/achievement_ids.h"
#include "server/api/call.h"

/// When each achievement was unlocked. The game decides that, which is safe because none carries a reward.
namespace server {

enum class AchievementID { CONTENT_ACHIEVEMENT_ENUMERATORS };

constexpr auto EnumValues(AchievementID) {
    using enum AchievementID;
    return std::array{CONTENT_ACHIEVEMENT_NAMES};
}

struct AchievementSave {
    AchievementID id{};
    DateTime unlockedOn;
    DateTime rewardedOn; ///< always the first date, which stands for never

    void Describe(Fields& fields) {
        fields("id", id);
        fields("rewardedOn", rewardedOn);
        fields("unlockedOn", unlockedOn);
    }
};

struct AchievementSaves {
    std::vector<AchievementSave> achievements;
    std::string player;

    void Describe(Fields& fields) {
        fields("achievements", achievements);
        fields("UID", player);
    }
};

AchievementSaves GetMyAchievements(Call& call, const std::string& unused);
/// A repeat keeps the first date.
void UnlockAchievement(Call& call, const std::string& name);

} // namespace server
