/*
 * Joins the content rows, the player's saves and the counters into the list of achievements that
 * the game shows and checks. The factory walks the content rows, so a save without a row is left
 * out, and a row without a save gets a default one.
 */
#include "game/events/achievements/achievement.h"

namespace game {

AchievementSave AchievementSavesDto::TryGetOrDefault(AchievementID id) const {
    const auto save = std::ranges::find(achievements, id, &AchievementSave::id);
    return save == achievements.end() ? AchievementSave{id} : *save;
}

void Achievement::CalculateProgress(IStatsProvider<Stats::ID>& stats) {
    progress = CalculateProgressStatusIsFinished(requirements, stats).percent;
}

std::optional<Achievement> AchievementList::Get(AchievementID id) const {
    const auto found = std::ranges::find(all, id, &Achievement::id);
    return found == all.end() ? std::nullopt : std::optional(*found);
}

// The name is tried first, then the number: "12" names no enumerator, so it is looked up as id 12.
// A number without a row gives nothing, while text that is neither throws.
std::optional<Achievement> AchievementList::Get(std::string_view text) const {
    if (const std::optional<AchievementID> named = EnumFromName<AchievementID>(text))
        return Get(*named);
    if (const std::optional<int> number = ParseNumber<int>(text))
        return Get(AchievementID{*number});
    throw Error("{0} is not convertable to {1}", text, FullTypeName(typeid(AchievementID)));
}

Achievement AchievementFactory::CreateAchievement(AchievementID id) const {
    // The id must have a content row, as `value()` throws without one.
    Achievement achievement{achievementDatabase.GetAchievement(id).value(), rewardDatabase.GetRewardOrNone(id),
                            requirementsDatabase.GetRequirements(id)};
    if (achievement.icon.empty())
        achievement.icon = achievementDatabase.GetDefaultAchievementIcon();
    return achievement;
}

void AchievementFactory::CreateAchievementList(AchievementList& list, const AchievementSavesDto& saves,
                                               IStatsProvider<Stats::ID>& stats) const {
    // The list is refilled in place, so everyone who shares it sees the new content, but
    // references to its old elements become invalid.
    list.all.clear();
    for (const AchievementBase& row : achievementDatabase.achievements) {
        Achievement& achievement = list.all.emplace_back(CreateAchievement(row.id));
        achievement.SetPlayerProgressStatus(saves.TryGetOrDefault(row.id));
        achievement.CalculateProgress(stats);
    }
}

} // namespace game
