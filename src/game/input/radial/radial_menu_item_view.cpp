/*
 * Fills in one option's label and icon, and keeps the option so that Selected can run its action
 * later.
 */
#include "game/input/radial/radial_menu_item_view.h"

#include "engine/base/log.h"

namespace game {

void RadialMenuItemView::Init(int index, Vec2 direction, RadialMenuOptionBase shown) {
    option = std::move(shown);
    normalizedPos = direction;
    GetNode().name = std::to_string(index);
    labelText->SetText(option.name);
    // Without a sprite, the image keeps the one it has.
    if (option.sprite)
        iconImage->sprite = option.sprite;
}

void RadialMenuItemView::Selected() const {
    LogInfo("ITEM SELECTED {}", angle);
    option.onSelectedEvent();
}

} // namespace game
