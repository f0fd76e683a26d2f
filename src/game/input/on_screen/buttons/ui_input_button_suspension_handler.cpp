/*
 * Sends the configured suspension action to the hub, in each held frame or once on release. In the
 * second mode an interrupted hold sends nothing.
 */
#include "game/input/on_screen/buttons/ui_input_button_suspension_handler.h"

#include "game/input/hub/main_input_manager.h"

namespace game {

void UIInputButtonSuspensionHandler::WhileHeld() {
    if (canHoldButton)
        Act();
}

void UIInputButtonSuspensionHandler::OnRelease(Release how) {
    if (!canHoldButton && how == Release::ByPlayer)
        Act();
}

void UIInputButtonSuspensionHandler::Act() const {
    MainInputManager::ins->UISuspensionActionDown(type, side, isNegative, isHop);
}

} // namespace game
