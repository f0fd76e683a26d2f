#pragma once

#include "game/core/contexts/game_context.h"
#include "game/multiplayer/party/party_context.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/kit/item_template.h"

namespace game {

/// A player in a list of the party screen: a party member, or someone online to invite or write to.
class PartyPlayerRow final : public Component {
public:
    static void Layout(PartyPlayerRow& row);
    /// Without actions the buttons are hidden.
    void Init(const std::string& name, const std::string& note, Action invite, Action message, Action visitGarage = {});
    void Invite() const { invite(); }
    void Message() const { message(); }
    void VisitGarage() const { visitGarage(); }

    Ref<UiText> nickname;
    Ref<UiText> note;
    Ref<Node> inviteButton;
    Ref<Node> messageButton;
    Ref<Node> garageButton;

private:
    Action invite;
    Action message;
    Action visitGarage;
};

/// The player's party, and the players online to invite into it. It follows the party as the backend reports it.
class PartyDialog final : public BaseDialogWithContext<GameContext> {
public:
    void OnOpen();
    void OnDialogClose() override;
    Task<> LoadOnlinePlayers();
    void OnButtonLeavePartyAction();
    void OnButtonCreatePartyAction();

    ItemTemplate<PartyPlayerRow> rowTemplate;
    Ref<Node> members;
    Ref<Node> online;
    Ref<UiText> partyState;
    Ref<Node> leaveButton;
    Ref<Node> createButton;

private:
    void Update() override;
    void OnPartyContextChanged(PartyContext& party);
    void Redraw();
    Task<> Invite(UID player);
    void OpenPrivateChat(UID player);
    /// Only from the garage, where the garage studio stands.
    void VisitGarage(UID player, std::string nick);

    std::shared_ptr<PartyService> service = Services::Get<PartyService>();
    std::shared_ptr<PartyContext> party;
    Action UntrackContextAction;
};

/// The invitation that another player sent: accepting joins their party.
class PartyInviteDialog final : public BasePopUpDialog {
public:
    void OnOpen(PartyInfo info, std::string inviterName);
    void Accept();
    void Decline() { Close(); }

    Ref<UiText> text;

private:
    PartyInfo info;
};

/// Listens for invitations while the hub shows, and brings each up.
class PartyJoinRequestReceiverView final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    Task<> ShowParty(PartyInfo info);
};

} // namespace game
