#pragma once

#include "wire/prelude.h"
#include "wire/progress/achievement_id.h"

namespace wire {

/// What the server remembers of one achievement. The default date means "never".
struct AchievementSave {
    AchievementID id{};
    DateTime unlockedOn;
    DateTime rewardedOn; ///< the server gives no rewards, so it is never set

    bool IsUnlocked() const { return unlockedOn != DateTime(); }
    bool IsRewardReceived() const { return rewardedOn != DateTime(); }

    void Describe(Fields& fields);
};

/// A player's achievements: the answer of "player/achievements".
struct AchievementSavesDto {
    std::vector<AchievementSave> achievements;
    std::string uid;

    void Describe(Fields& fields);
};

} // namespace wire
