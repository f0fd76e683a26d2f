#include "game/multiplayer/party/screens/party_dialog.h"

#include "engine/ui/graphics/ui_text.h"
#include "game/garage/screens/garage_dialog.h"
#include "game/garage/screens/garage_visit_dialog.h"
#include "game/multiplayer/chat/screens/chat_dialog.h"
#include "game/social/profiles/social_service.h"

namespace game {

void PartyPlayerRow::Init(const std::string& name, const std::string& noteText, Action onInvite, Action onMessage,
                          Action onVisitGarage) {
    nickname->SetText(name);
    note->SetText(noteText);
    inviteButton->SetActive(static_cast<bool>(onInvite));
    messageButton->SetActive(static_cast<bool>(onMessage));
    garageButton->SetActive(static_cast<bool>(onVisitGarage));
    invite = std::move(onInvite);
    message = std::move(onMessage);
    visitGarage = std::move(onVisitGarage);
}

void PartyDialog::OnOpen() {
    Redraw();
    LoadOnlinePlayers();
}

void PartyDialog::Update() {
    // The backend's events only raise the flag; the screen redraws once for however many came.
    if (service->isDirty) {
        service->RemoveFlagIsDirty();
        Redraw();
        LoadOnlinePlayers(); // who can still be invited
    }
}

void PartyDialog::Redraw() {
    const std::shared_ptr<const IPartyRef> party = service->CurrentParty();
    members->DestroyChildren();
    leaveButton->SetActive(party != nullptr);
    createButton->SetActive(!party && service->IsInitialized());
    if (!service->IsInitialized() && !party) {
        partyState->SetText("Parties are not available right now.");
        return;
    }
    if (!party) {
        partyState->SetText("You are not in a party. Invite a player below to start one.");
        return;
    }
    partyState->SetText(fmt::format("Party of {} of {}", party->Presences().size(), party->MaxSize()));
    for (const UserPresence& member : party->Presences())
        rowTemplate.Create(*members).Init(member.username, member.userId == party->Leader().userId ? "Leader" : "", {},
                                          {});
}

Task<> PartyDialog::LoadOnlinePlayers() {
    const ProfileList players = co_await Services::Get<SocialService>()->GetOnlinePlayersList();
    online->DestroyChildren();
    if (!players)
        co_return;
    for (const auto& player : *players) {
        if (!player || player->uid == CurrentPlayerProvider::uid)
            continue;
        const UID uid = player->uid;
        const std::string nick = player->nick;
        const std::shared_ptr<const IPartyRef> party = service->CurrentParty();
        const bool isMember =
            party && std::ranges::find(party->Presences(), uid, &UserPresence::userId) != party->Presences().end();
        rowTemplate.Create(*online).Init(
            player->nick, isMember ? "In your party" : "Online",
            isMember ? Action() : Bind(this, [this, uid] { Invite(uid); }),
            Bind(this, [this, uid] { OpenPrivateChat(uid); }),
            ctx->TryGet<MyGarageContext>() ? Bind(this, [this, uid, nick] { VisitGarage(uid, nick); }) : Action());
    }
}

void PartyDialog::VisitGarage(UID player, std::string nick) {
    const auto garage = ctx->TryGet<MyGarageContext>();
    if (!garage)
        return;
    Close();
    UI().Close<GarageDialog>();
    UI().Open<GarageVisitDialog>(garage, std::move(player), std::move(nick));
}

Task<> PartyDialog::Invite(UID player) {
    co_await service->Invite(player);
    Redraw();
}

void PartyDialog::OpenPrivateChat(UID player) {
    UI().Open<ChatDialog>(ctx, ChatChannelController::GetPrivateChatIDBetween(CurrentPlayerProvider::uid, player));
}

Task<> PartyDialog::LeaveParty() {
    co_await service->LeaveParty();
    Redraw();
}

Task<> PartyDialog::CreateParty() {
    co_await service->CreateParty(8, true);
    Redraw();
}

void PartyInviteDialog::OnOpen(PartyInfo invitation, std::string inviterName) {
    info = std::move(invitation);
    text->SetText(inviterName + " invite to join party.");
}

void PartyInviteDialog::Accept() {
    Services::Get<PartyService>()->JoinParty(info.partyId);
    Close();
}

void PartyJoinRequestReceiverView::OnEnable() {
    Services::Get<PartyService>()->AddPartyJoinRequestListener(Bind(this, &PartyJoinRequestReceiverView::ShowParty));
}

void PartyJoinRequestReceiverView::OnDisable() {
    Services::Get<PartyService>()->RemovePartyJoinRequestListener(Bind(this, &PartyJoinRequestReceiverView::ShowParty));
}

Task<> PartyJoinRequestReceiverView::ShowParty(PartyInfo info) {
    const auto inviter = co_await LoadProfile(info.inviter);
    UI().Open<PartyInviteDialog>(std::move(info), inviter ? inviter->nick : std::string("A player"));
}

} // namespace game
