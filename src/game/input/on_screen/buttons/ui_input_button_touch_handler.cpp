#include "game/input/on_screen/buttons/ui_input_button_touch_handler.h"

#include "engine/ui/ui_group.h"
#include "game/input/hub/main_input_manager.h"

namespace game {

void UIInputButtonTouchHandler::SetButtonInteractible(bool interactable) const {
    if (const Ref<UiGroup> group = GetNode().GetComponent<UiGroup>()) {
        group->interactable = group->blocksPointer = interactable;
        group->alpha = interactable ? 1 : 0.5f;
    }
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
