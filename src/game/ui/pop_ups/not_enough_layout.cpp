/*
 * Builds the contents of the dialog and registers the layout during static initialisation, so that
 * nothing has to call it by name.
 */
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/pop_ups/not_enough_dialog.h"

namespace game::kit {
namespace {

void Layout(NotEnoughDialog& dialog) {
    // The wallet and the heading stay only until OnOpen meets an id it knows.
    PopUp(dialog, "", {
        Symbol(Icon::Wallet, size::avatar).Ink(color::success).Into(dialog.image).AlignSelf(Align::Center),
        Heading("Not enough funds").Into(dialog.text).Centered(),
        Text("Races, contests and sales will fill your pockets again.").Muted().Centered(),
        Button("OK", Icon::Check).Primary().Focused().OnClick(&NotEnoughDialog::GoToGoldMarket),
    });
}

const DialogTemplate<NotEnoughDialog> registration(&Layout);

} // namespace
} // namespace game::kit
