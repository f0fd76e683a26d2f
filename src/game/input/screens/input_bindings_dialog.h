#pragma once

#include "game/input/rebinding/rebind_spawn.h"
#include "game/input/states/input_state_mashine.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// Lets the player rebind keys and gamepad buttons. The rows edit a copy of the actions; the game takes the changes
/// only when they are confirmed on leaving.
class InputBindingsDialog final : public BasePopUpDialog {
public:
    void OnOpen(std::shared_ptr<InputStateMashine> machine);
    void BackButtonActions() override;

    Ref<RebindSpawn> rebindTabKeyboard;
    Ref<RebindSpawn> rebindTabGamepad;

private:
    void ConfirmSaveRebindAndClose();

    std::shared_ptr<InputStateMashine> inputStateMachine;
    BravikInputActions edited;
};

} // namespace game
