#pragma once

#include "game/garage/my_garage_context.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// Gives the car on show a name of the player's own. The button stays off while the name is blank.
class RenameVehicleDialog final : public BasePopUpDialogWithContext<MyGarageContext> {
public:
    void OnOpen() { OnInputChange(); }
    void OnInputChange();
    Task<> ChangeVehicleName();

    Ref<TextField> inputField;
    Ref<Button> changeButton;
};

} // namespace game
