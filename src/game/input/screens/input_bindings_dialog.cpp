/*
 * Edits a copy of the bindings and asks on leaving whether to keep it. A confirmed copy travels
 * through the stored settings to the game's own actions.
 */
#include "game/input/screens/input_bindings_dialog.h"

#include "engine/base/log.h"
#include "game/ui/pop_ups/are_you_sure_dialog.h"

namespace game {

void InputBindingsDialog::OnOpen(std::shared_ptr<InputStateMashine> machine) {
    InputStateMashine::LoadInputOverrides(edited.asset);
    // The stored bindings are read again even then, which drops edits that were not saved.
    if (std::exchange(inputStateMachine, std::move(machine)))
        return; // it was open already, and has its rows
    rebindTabKeyboard->Init(edited.asset);
    rebindTabGamepad->Init(edited.asset);
}

void InputBindingsDialog::BackButtonActions() {
    UI().Open<AreYouSureDialog>(WhenClosed(Bind(this, &BaseDialog::Close)),
                                "You are sure want to save New Input Bindings?",
                                Bind(this, &InputBindingsDialog::ConfirmSaveRebindAndClose));
}

void InputBindingsDialog::ConfirmSaveRebindAndClose() {
    LogInfo("Save rebinding and close ");
    InputStateMashine::SaveInputOverrides(edited.asset);
    // Reads back what was just stored, so saving must come first.
    inputStateMachine->LoadInputOverrides();
    Close();
}

} // namespace game
