/*
 * Lets the back button escape from a screen, unless a control needed the same press for itself.
 */
#include "game/input/ui_input_controller.h"

#include "engine/ui/events/focus.h"
#include "game/input/bravik_input_actions.h"
#include "game/input/hub/main_input_manager.h"
#include "game/ui/dialogs/i_dialog_manager.h"

namespace game {

void UIInputController::Awake() {
    MainInputManager& hub = *MainInputManager::ins;
    hub.Actions().UI.Cancel.onPerformed.Subscribe(Bind(this, &UIInputController::OnCancelDown));
    hub.OnBackButtonPressed.Subscribe(Bind(this, &UIInputController::OnBackButtonPressed));
}

void UIInputController::OnCancelDown() {
    // Noted at the cancel event for `OnBackButtonPressed` to read, so this has to run first.
    takenByControl = Focus::Get().IsCancelTaken();
}

void UIInputController::OnBackButtonPressed() const {
    if (!takenByControl)
        UI().Escape();
}

} // namespace game
