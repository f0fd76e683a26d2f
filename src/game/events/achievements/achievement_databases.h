#pragma once

#include "game/api/events/reward_service.h"
#include "game/core/records/stats.h"
#include "game/events/achievements/achievement_id.h"
#include "game/events/achievements/requirements.h"

namespace game {

/// How an achievement is shown.
struct AchievementBase {
    AchievementID id{};
    std::string name;
    std::string description;
    std::string icon; ///< its name in the icon font

    void Describe(Fields& fields) {
        fields("id", id);
        fields.Derived("number", static_cast<int>(id)); // the enumeration is made from it
        fields("name", name);
        fields("description", description);
        fields("icon", icon);
    }
};

struct AchievementsDatabase {
    int achievementsListVersion = 1;
    std::string defaultIcon;
    std::vector<AchievementBase> achievements;

    static AchievementsDatabase Load();

    std::optional<AchievementBase> GetAchievement(AchievementID id) const;
    /// For an achievement whose row names no icon.
    const std::string& GetDefaultAchievementIcon() const { return defaultIcon; }

    void Describe(Fields& fields) {
        fields("version", achievementsListVersion);
        fields("defaultIcon", defaultIcon);
        fields("achievements", achievements);
    }
};

struct AchRequirementsDatabase : RequirementsBinder<AchievementID, Stats::ID> {
    static AchRequirementsDatabase Load();
};

struct EventReward {
    CurrencyItemID itemID = CurrencyItemID::NONE;
    std::string special;
    int amount = 0;
    bool isBet = false;
};

/// An achievement is its own reward.
struct RewardProvider {
    EventReward GetRewardOrNone(AchievementID) const { return {}; }
};

} // namespace game
