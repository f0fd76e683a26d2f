#pragma once

#include "game/core/contexts/data_context.h"
#include "game/multiplayer/party/party_service.h"

namespace game {

/// The player's party as the screens see it. The backend's news only raise the service's flag; `CheckUpdates`
/// turns a raised flag into one change of this context, so that the screens draw once for however many came.
class PartyContext final : public BaseDataContext {
public:
    explicit PartyContext(std::shared_ptr<PartyService> service = Services::Get<PartyService>())
        : service(std::move(service)) {}

    std::shared_ptr<const IPartyRef> CurrentParty() const { return service->CurrentParty(); }
    bool IsPartyMember() const { return CurrentParty() != nullptr; }
    /// False without a party.
    bool IsAmPartyLeader() const;
    /// Empty without a party.
    const std::vector<UserPresence>& Members() const;

    /// True when the party had changed, and the screens have been told.
    bool CheckUpdates();
    /// A party of eight open places; `onCreated` gets it, or none when it could not be made.
    Task<> CreateParty(Callback<std::shared_ptr<const IPartyRef>> onCreated);
    /// `onLeft` is called whatever the backend answered.
    Task<> LeaveParty(Action onLeft);
    /// Starts a party first when there is none.
    void InviteToParty(UID uid) const { service->Invite(std::move(uid)); }

private:
    std::shared_ptr<PartyService> service;
    const std::vector<UserPresence> emptyMembers;
};

} // namespace game
