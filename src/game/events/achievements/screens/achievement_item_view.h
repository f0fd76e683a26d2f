#pragma once

#include "game/events/achievements/achievement.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// One row of a list of achievements.
class AchievementItemView final : public Component {
public:
    void Init(const Achievement& achievement);

    Ref<UiImage> icon;
    Ref<UiText> achievementName;
    Ref<UiText> description;
    Ref<UiText> unlockedOnDate;
    Ref<Node> lockedOverlay;
    Ref<Node> unlockedOverlay;
};

namespace kit {
/// For an `ItemTemplate`.
void LayoutAchievement(AchievementItemView& row);
} // namespace kit

} // namespace game
