#pragma once

#include "server/api/call.h"
#include "wire/progress/achievement_save.h"

/// When each achievement was unlocked. The game decides that, which is safe because none carries a reward.
namespace server {

using wire::AchievementID;
using wire::AchievementSave;
using AchievementSaves = wire::AchievementSavesDto;

AchievementSaves GetMyAchievements(Call& call, const std::string& unused);
/// A repeat keeps the first date.
void UnlockAchievement(Call& call, const std::string& name);

} // namespace server
