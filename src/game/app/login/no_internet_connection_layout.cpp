/*
 * Builds the two faces of the connection dialog, one for the outage and one for the return. The
 * second starts inactive because `OnOpen` takes it, when active, as a sign that the dialog is
 * about to close.
 */
#include "game/app/login/no_internet_connection_dialog.h"
#include "game/ui/dialogs/dialog_template.h"

namespace game::kit {
namespace {

void Layout(NoInternetConnectionDialog& dialog) {
    PopUp(dialog, "", {
        Column({
            Emblem(Icon::CloudOff, color::danger),
            Message().Into(dialog.messageText),
            Spinner(size::icon).AlignSelf(Align::Center),
        }).Gap(space::loose).Into(dialog.layoutNoConnection),
        Column({
            Emblem(Icon::Wifi, color::success),
            Message("Connected"),
        }).Gap(space::loose).Into(dialog.layoutConnected).Inactive(),
    }, size::panel);
    // An outage can come while other dialogs are open, so this one gets an order of its own.
    Raise(dialog, theme::order::connection);
}

const DialogTemplate<NoInternetConnectionDialog> registration(&Layout);

} // namespace
} // namespace game::kit
