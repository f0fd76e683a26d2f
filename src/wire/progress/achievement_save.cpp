/*
 * Gives an achievement's record and the list around it their wire keys; only the owner's "UID" is
 * capitalised.
 */
#include "wire/progress/achievement_save.h"

namespace wire {

void AchievementSave::Describe(Fields& fields) {
    fields("id", id);
    fields("rewardedOn", rewardedOn);
    fields("unlockedOn", unlockedOn);
}

void AchievementSavesDto::Describe(Fields& fields) {
    fields("achievements", achievements);
    fields("UID", uid);
}

} // namespace wire
