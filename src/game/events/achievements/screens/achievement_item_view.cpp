/*
 * Fills a row that is already laid out from one achievement; the unlocked state decides the tint,
 * the date and which overlay is active.
 */
#include "game/events/achievements/screens/achievement_item_view.h"

#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/theme/theme.h"

namespace game {

void AchievementItemView::Init(const Achievement& achievement) {
    const bool unlocked = achievement.IsUnlocked();
    // An icon name the theme does not know falls back to the icon the layout starts with.
    icon->sprite = theme::SpriteOf(theme::IconNamed(achievement.icon).value_or(Icon::EmojiEvents));
    icon->color = unlocked ? theme::color::accent : theme::color::faint;
    achievementName->SetText(achievement.name);
    description->SetText(achievement.description);
    unlockedOnDate->SetText(unlocked ? "Unlocked on " + Formatters::AchievementUnlockDate(achievement.UnlockedOn())
                                     : "");
    // Set for both states, so that filling the same row again also reverses it.
    unlockedOnDate->GetNode().SetActive(unlocked);
    unlockedOverlay->SetActive(unlocked);
    lockedOverlay->SetActive(!unlocked);
}

} // namespace game
