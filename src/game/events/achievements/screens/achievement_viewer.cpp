/*
 * Brings achievements to the screen in two ways. `ShowUnlockedAchievement` asks the service's
 * holder whether something was unlocked and then lets the viewer queue a toast per entry, while
 * `AchievementsWidget` lists a whole `AchievementList` as rows.
 */
#include "game/events/achievements/screens/achievement_viewer.h"

#include "game/core/registry/registries.h"
#include "game/events/achievements/achievements_service.h"
#include "game/ui/kit/kit.h"
#include "game/ui/theme/theme.h"

namespace game {

void AchievementViewer::Layout(AchievementViewer& viewer) {
    // The toast sits on the viewer's own node. `ShowAchievements` goes through `messageWidget`, so
    // the layout has to come first.
    auto& toast = viewer.GetNode().AddComponent<OverlayMessageWidget>();
    OverlayMessageWidget::Layout(toast);
    viewer.messageWidget = toast;
}

void AchievementViewer::ShowAchievements() const {
    for (const Achievement& achievement :
         Services::Get<AchievementsService>()->achievementsUnlockedHolder->GetUnlockedAchievements()) {
        const Icon icon = theme::IconNamed(achievement.icon).value_or(Icon::EmojiEvents);
        // This queues and does not wait, so achievements reached together play one after another.
        messageWidget->ShowMessage(theme::SpriteOf(icon), achievement.name, achievement.description);
    }
}

ShowUnlockedAchievement::ShowUnlockedAchievement(Ref<AchievementViewer> viewer)
    : achievementViewer(std::move(viewer)), achievements(Services::Get<AchievementsService>()) {}

void ShowUnlockedAchievement::CheckAndShowUnlockedAchievement() const {
    if (achievements->achievementsUnlockedHolder->HasUnlockedAchievement())
        achievementViewer->ShowAchievements();
}

void AchievementsWidget::Layout(AchievementsWidget& widget) {
    using namespace kit;
    Build(widget, GridList(size::card * 2).ContentInto(widget.content));
}

void AchievementsWidget::Init(const AchievementList& achievements) {
    // Without this a second `Init` would append its rows to the old ones.
    content->DestroyChildren();
    for (const Achievement& achievement : achievements.all)
        achievementItemViewTemplate.Create(*content).Init(achievement);
}

} // namespace game
