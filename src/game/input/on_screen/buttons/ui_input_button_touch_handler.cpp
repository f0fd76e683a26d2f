#include "game/input/on_screen/buttons/ui_input_button_touch_handler.h"

#include "game/input/hub/main_input_manager.h"
#include "game/ui/helpers/ui_helpers.h"

namespace game {

void UIInputButtonTouchHandler::SetButtonInteractible(bool interactable) const {
    SetInteractible(GetNode().GetComponent<UiGroup>(), interactable);
}

void UIInputButtonTouchHandler::OnPress() {
    MainInputManager::ins->OnUIButtonActionDown(buttonAction);
}

void UIInputButtonTouchHandler::OnRelease(Release how) {
    // The others are commands, which a screen that closes under the finger must not give.
    const bool isHeldState =
        buttonAction == UIInputButtonAction::HANDBRAKE || buttonAction == UIInputButtonAction::NITRO;
    if (how == Release::ByPlayer || isHeldState)
        MainInputManager::ins->OnUIButtonActionUp(buttonAction);
}

} // namespace game
