/*
 * Asks on leaving whether to save the layout, then goes back to the control settings either way.
 */
#include "game/input/screens/move_buttons_dialog.h"

#include "engine/base/log.h"
#include "game/input/screens/control_settings_dialog.h"
#include "game/ui/pop_ups/are_you_sure_dialog.h"

namespace game {

void MoveButtonsDialog::BackButtonActions() {
    LogInfo("back button act  MoveButtonsDialog");
    UI().Open<AreYouSureDialog>(WhenClosed(Bind(this, &MoveButtonsDialog::JustClose)),
                                "Do you want to save the changes?",
                                Bind(this, &MoveButtonsDialog::CloseAndSaveChanges));
}

void MoveButtonsDialog::CloseAndSaveChanges() {
    controller->SaveAllButtons();
    JustClose();
}

void MoveButtonsDialog::JustClose() {
    // Saving closes the dialog, and so does the end of the question. The second call stops here,
    // or the settings would open twice.
    if (IsClosing())
        return;
    Close();
    UI().Open<ControlSettingsDialog>(inputStateMachine);
}

} // namespace game
