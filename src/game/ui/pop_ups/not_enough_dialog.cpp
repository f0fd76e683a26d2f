/*
 * Fits the dialog's icon and heading to the currency id it is opened with; an id that is neither
 * money nor gold leaves both as they were.
 */
#include "game/ui/pop_ups/not_enough_dialog.h"

#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ui/theme/interface_sounds.h"
#include "game/ui/theme/theme.h"

namespace game {
namespace {

constexpr Color goldYellow(1, 0.92156863f, 0.015686275f, 1);

} // namespace

void NotEnoughDialog::OnOpen(std::string_view notEnoughID) {
    if (notEnoughID == money) {
        image->sprite = theme::SpriteOf(theme::moneyIcon);
        text->SetText("Not enough Money");
    } else if (notEnoughID == gold) {
        image->sprite = theme::SpriteOf(theme::goldIcon);
        image->color = goldYellow;
        text->SetText("Not enough Gold");
    }
    // Outside the branches, so it is heard for every id.
    theme::Play(theme::Sound::Error);
}

} // namespace game
