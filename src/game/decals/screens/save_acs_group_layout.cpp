/*
 * Builds the naming pop-up and registers it as the dialog's template. Submitting the field and
 * pressing Save both go through SaveAcc, so both meet the same checks.
 */
#include "game/decals/screens/save_acs_group_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game::kit {
namespace {

using Self = SaveAcsGroupDialog;

void Layout(Self& dialog) {
    PopUp(dialog, "Name the group", {
        TextField("Group name", Icon::Edit).Named("Group name").Literal().Focused().Into(dialog.inputField)
            .OnChange(&Self::OnChangeValue).On(&engine::TextField::onSubmit, &Self::SaveAcc),
        Caption().Into(dialog.symbolsCountText),
        Actions({
            Button("Cancel", Icon::Close).OnClick(&Self::Close),
            Button("Save", Icon::Save).Primary().OnClick(&Self::SaveAcc),
        }),
    });
}

// Its construction does the registering; nothing else here refers to it.
const DialogTemplate<Self> registration(&Layout);

} // namespace
} // namespace game::kit
