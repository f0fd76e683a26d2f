/*
 * Keeps the button in step with the text, and sends the new name through the garage context,
 * closing the dialog before it reports the outcome.
 */
#include "game/garage/screens/rename_vehicle_dialog.h"

#include "engine/base/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"

namespace game {

void RenameVehicleDialog::OnInputChange() {
    changeButton->interactable = !Trim(inputField->GetText()).empty();
}

Task<> RenameVehicleDialog::ChangeVehicleName() {
    // Tests the button and turns it off in one step, so a blank name, or a repeated submit of
    // unchanged text, stops here.
    if (!std::exchange(changeButton->interactable, false))
        co_return;
    const bool renamed = co_await ctx->RenameCurrentVehicle(inputField->GetText());
    Close();
    if (renamed)
        ShowMessage("Change vehicle name success!");
    else
        ShowErrorPopUp("Something went wrong! try again later");
}

} // namespace game
