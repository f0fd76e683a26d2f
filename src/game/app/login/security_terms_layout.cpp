/*
 * Builds the terms as a card of three short points above the two buttons, and binds these to the
 * dialog's `Quit` and `Accept`. The dialog needs no references to the controls, because nothing in
 * them changes after they are built.
 */
#include "game/app/login/security_terms_dialog.h"
#include "game/ui/dialogs/dialog_template.h"

namespace game::kit {
namespace {

// The text column grows into the width that the symbol leaves, and its two lines sit together
// without a gap.
Element Term(Icon icon, std::string heading, std::string text) {
    return Row({
        Symbol(icon).Accent(),
        Column({Label(std::move(heading)), Caption(std::move(text))}).Gap(space::none).Grow(),
    }).Gap(space::loose);
}

// Accept holds the focus at first, while the back button leads to `Quit` through the dialog
// itself.
void Layout(SecurityTermsDialog& dialog) {
    PopUp(dialog, "", {
        Title("Terms of use").Centered(),
        Card({
            Term(Icon::Cloud, "Your garage lives on the server",
                 "Your cars, money and profile are kept by the server you play on, under a random id of this device."),
            Term(Icon::Groups, "Other players see what you share",
                 "Your nickname, cars, messages and designs are public. Keep them friendly."),
            Term(Icon::Payments, "It is only a game",
                 "Money and gold have no value outside it. Leave the hopping to closed roads."),
        }).Gap(space::loose),
        Actions({
            Button("Quit", Icon::PowerSettingsNew).OnClick(&SecurityTermsDialog::Quit),
            Button("Accept", Icon::Check).Primary().Focused().OnClick(&SecurityTermsDialog::Accept),
        }),
    });
}

const DialogTemplate<SecurityTermsDialog> registration(&Layout);

} // namespace
} // namespace game::kit
