/*
 * Handles the editable controls as a group for saving and restoring defaults, and rescales the
 * selected one in every frame. FindAllButtons has to run first, since it fills the list and gives
 * each control its way back here.
 */
#include "game/input/layout/button_pos_size_controller.h"

namespace game {

void ButtonPosSizeController::FindAllButtons() {
    // Inactive controls are included, so hidden ones are saved and reset too.
    buttons = GetNode().GetComponentsInChildren<ButtonPosSaver>(Inactive::Include);
    for (const Ref<ButtonPosSaver>& button : buttons)
        button->controller = this;
}

void ButtonPosSizeController::SaveAllButtons() const {
    for (const Ref<ButtonPosSaver>& button : buttons)
        button->SaveButtonPosAndSize();
}

void ButtonPosSizeController::SetupDefaults() const {
    for (const Ref<ButtonPosSaver>& button : buttons)
        button->SetDefaultPosAndSize();
}

void ButtonPosSizeController::Update() {
    if (selectedButton)
        selectedButton->SetupSize(Input::Get().GetTouches().PinchScale());
}

} // namespace game
