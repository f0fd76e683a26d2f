#pragma once

#include "game/multiplayer/backend/backend_connection_service.h"
#include "wire/backend/party.h"
#include "wire/backend/procedures.h"

namespace game {

using wire::Party;
using wire::PartyInfo;
using wire::UserPresence;

/// A party the player is in, as the backend last told of it.
class IPartyRef {
public:
    virtual ~IPartyRef() = default;
    virtual const std::string& Id() const = 0;
    virtual bool Open() const = 0;
    virtual int MaxSize() const = 0;
    virtual const UserPresence& Self() const = 0;
    virtual const UserPresence& Leader() const = 0;
    /// Every member, the player included.
    virtual const std::vector<UserPresence>& Presences() const = 0;
    /// Members who left go, members who joined come, each once.
    virtual void UpdatePresences(const wire::PartyPresenceEvent& presence) = 0;
    virtual void SetLeader(const UserPresence& leader) = 0;
};

/// The party that the backend sent, read through.
class CurrentParty final : public IPartyRef {
public:
    explicit CurrentParty(Party party) : party(std::move(party)) {}

    const std::string& Id() const override { return party.partyId; }
    bool Open() const override { return party.open; }
    int MaxSize() const override { return party.maxSize; }
    const UserPresence& Self() const override { return party.self; }
    const UserPresence& Leader() const override { return party.leader; }
    const std::vector<UserPresence>& Presences() const override { return party.presences; }
    void UpdatePresences(const wire::PartyPresenceEvent& presence) override;
    void SetLeader(const UserPresence& leader) override { party.leader = leader; }

private:
    Party party;
};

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

    std::shared_ptr<const IPartyRef> CurrentParty() const { return currentParty; }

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
    void OnPartyMemberJoined(const std::string& partyId, const UserPresence& presence);
    void OnPartyMemberLeft(const std::string& partyId, const UserPresence& presence);

    std::shared_ptr<IBackendConnection> api;
    std::shared_ptr<IPartyRef> currentParty;
    Event<const PartyInfo&> onPartyReceived;
};

} // namespace game
