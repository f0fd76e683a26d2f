/*
 * Builds the rename pop-up and registers it as the dialog's template. Submitting the field and
 * pressing "Change" both run ChangeVehicleName, so that method has to check the button's state
 * itself. Each edit goes through OnInputChange, which sets that state.
 */
#include "game/garage/screens/rename_vehicle_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game::kit {
namespace {

void Layout(RenameVehicleDialog& dialog) {
    PopUp(dialog, "Rename car", {
        TextField("New name").Limit(24).Focused().Into(dialog.inputField).OnChange(&RenameVehicleDialog::OnInputChange)
            .On(&engine::TextField::onSubmit, &RenameVehicleDialog::ChangeVehicleName),
        Actions({
            Button("Cancel", Icon::Close).OnClick(&RenameVehicleDialog::Close),
            Button("Change", Icon::Edit).Primary().Into(dialog.changeButton).OnClick(&RenameVehicleDialog::ChangeVehicleName),
        }),
    });
}

const DialogTemplate<RenameVehicleDialog> registration(&Layout);

} // namespace
} // namespace game::kit
