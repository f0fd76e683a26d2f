/*
 * Builds the node trees of a party row, the party screen and the invitation popup. Each Into call
 * fills a reference that the dialog code later writes to, and each OnClick names the method that a
 * button runs. The two templates at the end tie the layout functions to their dialog types.
 */
#include "game/multiplayer/party/screens/party_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game {

// All three buttons are always built; Init then hides those that have no action.
void PartyPlayerRow::Layout(PartyPlayerRow& row) {
    using namespace kit;
    Build(row, Row({
        Symbol(Icon::AccountCircle),
        Label().Literal().OneLine().Grow().Into(row.nickname),
        Caption().Muted().Into(row.note),
        Button("Message", Icon::Forum).Quiet().Into(row.messageButton).OnClick(&PartyPlayerRow::Message),
        Button("Garage", Icon::Garage).Quiet().Into(row.garageButton).OnClick(&PartyPlayerRow::VisitGarage),
        Button("Invite", Icon::PersonAdd).Into(row.inviteButton).OnClick(&PartyPlayerRow::Invite),
    }).Padding(space::normal, space::tight));
}

namespace kit {
namespace {

void LayoutParty(PartyDialog& dialog) {
    // Redraw and LoadOnlinePlayers both create their rows from this one template.
    dialog.rowTemplate = &PartyPlayerRow::Layout;
    // Redraw shows at most one of the two party buttons, depending on membership. Refresh reloads
    // only the online players, as the party section follows the context.
    Page(dialog, "Party", {
        Section("Your party", {
            Text().Into(dialog.partyState),
            Column().Into(dialog.members),
            Row({
                Button("Start a party", Icon::Groups).Into(dialog.createButton).OnClick(&PartyDialog::OnButtonCreatePartyAction),
                Button("Leave party", Icon::Logout).Danger().Into(dialog.leaveButton).OnClick(&PartyDialog::OnButtonLeavePartyAction),
            }),
        }),
        Section("Online now", {List().ContentInto(dialog.online)}),
    }, {IconButton(Icon::Refresh, "Refresh").OnClick(&PartyDialog::LoadOnlinePlayers)});
    dialog.GetNode().AddComponent<PartyJoinRequestReceiverView>(); // an invitation may come while the list is open
}

void LayoutInvite(PartyInviteDialog& dialog) {
    PopUp(dialog, "Party request received", {
        Message().Literal().Into(dialog.text),
        Actions({
            Button("Decline", Icon::Close).OnClick(&PartyInviteDialog::Decline),
            Button("Accept", Icon::Check).Primary().Focused().OnClick(&PartyInviteDialog::Accept),
        }),
    });
}

const DialogTemplate<PartyDialog> party(&LayoutParty);
const DialogTemplate<PartyInviteDialog> invite(&LayoutInvite);

} // namespace
} // namespace kit
} // namespace game
