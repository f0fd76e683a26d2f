#pragma once

#include "game/input/layout/button_pos_size_controller.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace game {

class InputStateMashine;

/// The layout editor: copies of the driving screen's controls, to be dragged, resized and switched off.
/// It leads back to the control settings.
class MoveButtonsDialog final : public AsPopUp<BaseDialog> {
public:
    void OnOpen(std::shared_ptr<InputStateMashine> machine) { inputStateMachine = std::move(machine); }
    void BackButtonActions() override;

    /// Stores nothing yet.
    void ResetToDefault() const { controller->SetupDefaults(); }
    void CloseAndSaveChanges();
    void JustClose();

    Ref<ButtonPosSizeController> controller;

private:
    std::shared_ptr<InputStateMashine> inputStateMachine;
};

} // namespace game
