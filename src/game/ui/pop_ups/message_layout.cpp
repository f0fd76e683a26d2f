/*
 * Lays out the pop-ups that inform the player and registers each by its dialog type. The layouts
 * store their labels and pictures in the dialog, where OnOpen finds them.
 */
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/pop_ups/message_dialogs.h"

namespace game::kit {
namespace {

// Shared by the three messages that the player dismisses. It has the focus, so the submit key
// closes them too.
Element OkButton() {
    return Button("OK", Icon::Check).Primary().Focused().OnClick(&BaseDialog::Close);
}

void Layout(MessageDialog& dialog) {
    PopUp(dialog, "", {
        Emblem(Icon::Info),
        Message().Into(dialog.text),
        OkButton(),
    });
}

void Layout(SuccessOrErrorDialog& dialog) {
    // Both emblems are built, and OnOpen then hides the one that does not apply.
    PopUp(dialog, "", {
        Emblem(Icon::CheckCircle, color::success).Into(dialog.succesIcon),
        Emblem(Icon::Error, color::danger).Into(dialog.errorIcon),
        Message().Into(dialog.text),
        OkButton(),
    });
}

void Layout(TextAndImageDialog& dialog) {
    PopUp(dialog, "", {
        Picture().Into(dialog.img).Height(size::card),
        Message().Into(dialog.text),
        OkButton(),
    });
}

// It has no button, since the code that opened it has to close it.
void Layout(LoadingPopUpDialog& dialog) {
    PopUp(dialog, "", {
        Spinner().AlignSelf(Align::Center),
        Label("Please wait").Centered(),
    }, size::sidebar);
}

// The dialog type in each registration selects the matching overload of Layout.
const DialogTemplate<MessageDialog> message(&Layout);
const DialogTemplate<SuccessOrErrorDialog> successOrError(&Layout);
const DialogTemplate<TextAndImageDialog> textAndImage(&Layout);
const DialogTemplate<LoadingPopUpDialog> loadingPopUp(&Layout);

} // namespace
} // namespace game::kit
