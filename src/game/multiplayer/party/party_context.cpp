/*
 * Gives the screens the party service's state and passes their requests on to it, keeping no party
 * of its own. Reads go to the service each time, while change notices go out only when
 * CheckUpdates is called.
 */
#include "game/multiplayer/party/party_context.h"

namespace game {

bool PartyContext::IsAmPartyLeader() const {
    const auto party = CurrentParty();
    return party && party->Self().userId == party->Leader().userId;
}

const std::vector<UserPresence>& PartyContext::Members() const {
    const auto party = CurrentParty();
    // The fallback is a member because a reference to a local vector would dangle.
    return party ? party->Presences() : emptyMembers;
}

bool PartyContext::CheckUpdates() {
    if (!service->isDirty)
        return false;
    // Lowered before the listeners run, so that a change one of them causes is kept for the next
    // check and not wiped.
    service->RemoveFlagIsDirty();
    OnChange(*this);
    return true;
}

Task<> PartyContext::CreateParty(Callback<std::shared_ptr<const IPartyRef>> onCreated) {
    co_await service->CreateParty(8, true);
    if (onCreated)
        onCreated(service->CurrentParty());
}

Task<> PartyContext::LeaveParty(Action onLeft) {
    co_await service->LeaveParty();
    if (onLeft)
        onLeft();
}

} // namespace game
