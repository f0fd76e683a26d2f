/*
 * Builds the row's nodes and stores them in the fields that `AchievementItemView::Init` later
 * fills. Both the lock and the check symbol are placed here, and `Init` leaves one of them active.
 */
#include "game/events/achievements/screens/achievement_item_view.h"
#include "game/ui/kit/kit.h"

namespace game::kit {

void LayoutAchievement(AchievementItemView& row) {
    Build(row, Row({
        Symbol(Icon::EmojiEvents, size::smallControl).Into(row.icon),
        Column({
            Label().Into(row.achievementName),
            Caption().Into(row.description),
            Caption().Into(row.unlockedOnDate).Ink(color::success),
        }).Gap(space::none).Grow(),
        Symbol(Icon::Lock).Ink(color::faint).Into(row.lockedOverlay),
        Symbol(Icon::CheckCircle).Ink(color::success).Into(row.unlockedOverlay),
    }).Gap(space::loose).Padding(space::loose, space::normal).Background(color::card));
}

} // namespace game::kit
