/*
 * Runs the party screen, the popup for an incoming invitation, and the component that listens for
 * invitations. While the screen is open, Update polls the shared PartyContext, and a change comes
 * back through OnPartyContextChanged, which redraws the members and reloads the online players.
 * Buttons act through that context or the party service and then redraw. An invitation travels
 * from the service's event to ShowParty, which loads the inviter's profile and opens the popup;
 * accepting there sends the join request.
 */
#include "game/multiplayer/party/screens/party_dialog.h"

#include "engine/ui/graphics/ui_text.h"
#include "game/api/profiles/social_service.h"
#include "game/multiplayer/chat/screens/chat_dialog.h"

namespace game {

void PartyPlayerRow::Init(const std::string& name, const std::string& noteText, Action onInvite, Action onMessage,
                          Action onVisitGarage) {
    nickname->SetText(name);
    note->SetText(noteText);
    // An empty action hides its button, which keeps the unchecked calls in Invite, Message and
    // VisitGarage from running an empty one. The tests must precede the moves below, after which
    // the parameters can't be relied on.
    inviteButton->SetActive(static_cast<bool>(onInvite));
    messageButton->SetActive(static_cast<bool>(onMessage));
    garageButton->SetActive(static_cast<bool>(onVisitGarage));
    invite = std::move(onInvite);
    message = std::move(onMessage);
    visitGarage = std::move(onVisitGarage);
}

void PartyDialog::OnOpen() {
    // A context attached earlier is reused, so the party it holds outlives one opening of the
    // dialog.
    party = ctx->TryGet<PartyContext>();
    if (!party) {
        party = std::make_shared<PartyContext>();
        ctx->Attach(party);
    }
    UntrackContextAction = ctx->Track<PartyContext>(Bind(this, &PartyDialog::OnPartyContextChanged));
}

void PartyDialog::OnDialogClose() {
    if (UntrackContextAction)
        UntrackContextAction();
}

void PartyDialog::Update() {
    // The backend's events only raise the flag; the screen redraws once for however many came.
    party->CheckUpdates();
}

void PartyDialog::OnPartyContextChanged(PartyContext&) {
    Redraw();
    LoadOnlinePlayers(); // who can still be invited
}

void PartyDialog::Redraw() {
    const std::shared_ptr<const IPartyRef> current = party->CurrentParty();
    // Cleared before the early returns, so that no old members stay listed after the party is
    // gone.
    members->DestroyChildren();
    leaveButton->SetActive(party->IsPartyMember());
    createButton->SetActive(!party->IsPartyMember() && service->IsInitialized());
    // A party already known is still shown while the service is down; only without one does the
    // screen give up.
    if (!service->IsInitialized() && !current) {
        partyState->SetText("Parties are not available right now.");
        return;
    }
    if (!current) {
        partyState->SetText("You are not in a party. Invite a player below to start one.");
        return;
    }
    partyState->SetText(fmt::format("Party of {} of {}", party->Members().size(), current->MaxSize()));
    for (const UserPresence& member : party->Members())
        rowTemplate.Create(*members).Init(member.username, member.userId == current->Leader().userId ? "Leader" : "",
                                          {}, {});
}

Task<> PartyDialog::LoadOnlinePlayers() {
    // The old rows stay until the reply is in. Nothing suspends after the clearing below, so two
    // overlapping loads can't mix their rows; a null reply leaves the list empty.
    const ProfileList players = co_await Services::Get<SocialService>()->GetOnlinePlayersList();
    online->DestroyChildren();
    if (!players)
        co_return;
    for (const auto& player : *players) {
        if (!player || player->uid == CurrentPlayerProvider::uid)
            continue;
        // Copies for the callbacks, which run long after the loaded list is gone.
        const UID uid = player->uid;
        const std::string nick = player->nick;
        const std::vector<UserPresence>& inParty = party->Members();
        const bool isMember = std::ranges::find(inParty, uid, &UserPresence::userId) != inParty.end();
        rowTemplate.Create(*online).Init(player->nick, isMember ? "In your party" : "Online",
                                         isMember ? Action() : Bind(this, [this, uid] { Invite(uid); }),
                                         Bind(this, [this, uid] { OpenPrivateChat(uid); }),
                                         UI().CanOpenByName("GarageVisitDialog", ctx)
                                             ? Bind(this, [this, uid, nick] { VisitGarage(uid, nick); })
                                             : Action());
    }
}

void PartyDialog::VisitGarage(UID player, std::string nick) {
    // Asked again at the click, because the answer may have changed since the row was built.
    if (!UI().CanOpenByName("GarageVisitDialog", ctx))
        return;
    Close();
    UI().Close("GarageDialog");
    UI().OpenByName("GarageVisitDialog", ctx, std::move(player), std::move(nick));
}

Task<> PartyDialog::Invite(UID player) {
    co_await service->Invite(player);
    // Inviting may have started a party, so the party section is drawn again.
    Redraw();
}

void PartyDialog::OpenPrivateChat(UID player) {
    UI().Open<ChatDialog>(ctx, ChatChannelController::GetPrivateChatIDBetween(CurrentPlayerProvider::uid, player));
}

void PartyDialog::OnButtonLeavePartyAction() {
    party->LeaveParty(Bind(this, &PartyDialog::Redraw));
}

void PartyDialog::OnButtonCreatePartyAction() {
    party->CreateParty(Bind(this, [this](std::shared_ptr<const IPartyRef>) { Redraw(); }));
}

void PartyInviteDialog::OnOpen(PartyInfo invitation, std::string inviterName) {
    info = std::move(invitation);
    text->SetText(inviterName + " invite to join party.");
}

void PartyInviteDialog::Accept() {
    // The popup doesn't wait for the reply: the party shows up later through the service's event.
    Services::Get<PartyService>()->JoinParty(info.partyId);
    Close();
}

void PartyJoinRequestReceiverView::OnEnable() {
    // OnDisable must name the same object and method for the listener to be taken off.
    Services::Get<PartyService>()->AddPartyJoinRequestListener(Bind(this, &PartyJoinRequestReceiverView::ShowParty));
}

void PartyJoinRequestReceiverView::OnDisable() {
    Services::Get<PartyService>()->RemovePartyJoinRequestListener(Bind(this, &PartyJoinRequestReceiverView::ShowParty));
}

Task<> PartyJoinRequestReceiverView::ShowParty(PartyInfo info) {
    // The invitation is held by value because the wait outlasts the event that brought it. Without
    // a profile the popup says "A player".
    const auto inviter = co_await LoadProfile(info.inviter);
    UI().Open<PartyInviteDialog>(std::move(info), inviter ? inviter->nick : std::string("A player"));
}

} // namespace game
