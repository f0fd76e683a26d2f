/*
 * Lays out the two confirmation dialogs and registers them. Each layout fills the text references
 * that OnOpen and Ok later write to.
 */
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/pop_ups/are_you_sure_dialog.h"

namespace game::kit {
namespace {

void Layout(AreYouSureDialog& dialog) {
    // The focus starts on No, so a hasty press of the submit key declines.
    PopUp(dialog, "", {
        Emblem(Icon::Help),
        Message().Into(dialog.text),
        Actions({
            Button("No", Icon::Close).Focused().OnClick(&BaseDialog::Close),
            Button("Yes", Icon::Check).Primary().OnClick(&AreYouSureDialog::Ok),
        }),
    });
}

void Layout(AreYouSureDialogTriple& dialog) {
    // The caption is filled here because OnOpen does not set it; it begins as "Click 3 times".
    PopUp(dialog, "", {
        Emblem(Icon::Warning, color::danger),
        Message().Into(dialog.text),
        Caption(dialog.ClicksLeft()).Into(dialog.clicksText).Centered(),
        Actions({
            Button("No", Icon::Close).Focused().OnClick(&BaseDialog::Close),
            Button("Yes", Icon::Check).Danger().OnClick(&AreYouSureDialogTriple::Ok),
        }),
    });
}

const DialogTemplate<AreYouSureDialog> once(&Layout);
const DialogTemplate<AreYouSureDialogTriple> thrice(&Layout);

} // namespace
} // namespace game::kit
