#pragma once

#include "game/multiplayer/backend/backend_connection_service.h"
#include "wire/backend/party.h"
#include "wire/backend/procedures.h"

namespace game {

using wire::Party;
using wire::PartyInfo;
using wire::UserPresence;

/// Parties over the backend socket: creating, inviting, joining and leaving, and the invitations that come in.
/// `isDirty` is raised whenever the party changes by the backend's word; the party screens poll it.
class PartyService : public IService, public IBackendServiceClient {
public:
    explicit PartyService(std::shared_ptr<IBackendConnection> api) : api(std::move(api)) {}

    void InitService() override;
    void OnSocketConnected(IBackendConnection& connection) override;
    void OnSocketDisconnected() override;

    bool IsInitialized() const { return api->IsConnectedAndActive(); }

    /// The new party's id, or none.
    Task<std::optional<std::string>> CreateParty(int maxSize, bool open);
    /// Makes a party first when the player has none; sends nothing when that fails. Failures are logged.
    Task<> Invite(UID player);
    /// True when the backend took the request; the party itself arrives as an event.
    Task<bool> JoinParty(std::string partyId);
    Task<bool> LeaveParty();
    Task<bool> KickPlayer(UserPresence presence);
    Task<bool> PromoteLeader(UserPresence presence);

    void AddPartyJoinRequestListener(const Callback<const PartyInfo&>& listener) {
        onPartyReceived.Subscribe(listener);
    }
    void RemovePartyJoinRequestListener(const Callback<const PartyInfo&>& listener) {
        onPartyReceived.Unsubscribe(listener);
    }

    const std::optional<Party>& CurrentParty() const { return currentParty; }

    bool isDirty = false;
    void SetDirty() { isDirty = true; }
    void RemoveFlagIsDirty() { isDirty = false; }

private:
    void OnEvent(const SocketEnvelope& envelope);
    void OnPartyJoined(Party party);
    void OnPartyClosed(const wire::PartyRef& close);
    void OnPartyPresence(const wire::PartyPresenceEvent& presence);
    void OnPartyLeaderChanged(const wire::PartyLeaderEvent& leader);
    void OnReceiveInvite(const wire::Notification& notification);

    std::shared_ptr<IBackendConnection> api;
    std::optional<Party> currentParty;
    Event<const PartyInfo&> onPartyReceived;
};

} // namespace game
