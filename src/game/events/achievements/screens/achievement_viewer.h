#pragma once

#include "game/events/achievements/achievement.h"
#include "game/events/achievements/screens/achievement_item_view.h"
#include "game/events/achievements/screens/overlay_message_widget.h"
#include "game/ui/kit/item_template.h"

namespace game {

class AchievementsService;

/// Turns every achievement that has been reached since it last looked into a toast.
class AchievementViewer final : public Component {
public:
    /// A toast of its own to feed.
    static void Layout(AchievementViewer& viewer);

    void ShowAchievements() const;

    Ref<OverlayMessageWidget> messageWidget;
};

/// Looks for new achievements at every step while the player drives.
class ShowUnlockedAchievement {
public:
    explicit ShowUnlockedAchievement(Ref<AchievementViewer> viewer);

    void CheckAndShowUnlockedAchievement() const;

private:
    Ref<AchievementViewer> achievementViewer;
    std::shared_ptr<AchievementsService> achievements; ///< whose holder it watches
};

/// Every achievement of a player, reached or not.
class AchievementsWidget final : public UIBaseWidget {
public:
    static void Layout(AchievementsWidget& widget);

    /// Replaces the rows.
    void Init(const AchievementList& achievements);

    Ref<Node> content;
    ItemTemplate<AchievementItemView> achievementItemViewTemplate = &kit::LayoutAchievement;

private:
    using UIBaseWidget::Init;
};

} // namespace game
