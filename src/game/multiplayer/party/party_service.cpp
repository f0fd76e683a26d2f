/*
 * Keeps the player's party in step with the backend. Requests go out as socket calls, while events
 * that arrive through OnEvent are sorted by kind to their handlers; both work on `currentParty`.
 * InitService has to run first, or no event gets here. A raised dirty flag is what
 * PartyContext::CheckUpdates later turns into a notice to the screens. Events can replace or clear
 * the party while a request waits for its reply, so code after a `co_await` has to look at
 * `currentParty` afresh.
 */
#include "game/multiplayer/party/party_service.h"

#include "engine/base/log.h"

namespace game {
namespace {

constexpr char notInitialized[] = "Service PartyService is not initialized to execute command.";

} // namespace

void PartyService::InitService() {
    api->Socket().onEvent.Subscribe(Bind(this, &PartyService::OnEvent));
}

void PartyService::OnSocketConnected(IBackendConnection&) {
    if (IsInitialized())
        LogInfo("Service PartyService is initialized");
}

void PartyService::OnSocketDisconnected() {
    // A party lives on the backend only while its members' sockets are open.
    if (std::exchange(currentParty, nullptr))
        SetDirty();
}

// Stores the party straight from the reply but does not raise the dirty flag: Invite raises it
// itself, and PartyContext::CreateParty hands the party to its callback.
Task<std::optional<std::string>> PartyService::CreateParty(int maxSize, bool open) {
    if (!IsInitialized()) {
        LogWarning(notInitialized);
        co_return std::nullopt;
    }
    const BackendReply reply = co_await api->Socket().Call(SocketMessageKind::PartyCreate,
                                                           wire::PartyCreate{.open = open, .maxSize = maxSize});
    if (!reply.IsOk()) {
        LogWarning("Failed to create party: {}", reply.error.message);
        co_return std::nullopt;
    }
    // The qualified name is needed because the service's own CurrentParty method hides the class
    // inside its members.
    currentParty = std::make_shared<game::CurrentParty>(FromJson<Party>(reply.body));
    LogInfo("Party created with ID: {}", currentParty->Id());
    co_return currentParty->Id();
}

Task<> PartyService::Invite(UID player) {
    if (!IsInitialized()) {
        LogWarning(notInitialized);
        co_return;
    }
    // Comes before any party is made, so that inviting oneself does not leave the player in a new,
    // empty party.
    if (api->Session() && player == api->Session()->userId) {
        LogWarning("You can't invite yourself.");
        co_return;
    }
    // The ID is copied, so the invitation keeps its target even if the party changes during a
    // wait.
    std::optional<std::string> partyId = currentParty ? std::optional(currentParty->Id()) : std::nullopt;
    if (!partyId) {
        partyId = co_await CreateParty(8, true);
        // CreateParty leaves the flag down, so it is raised here, whether or not a party was made.
        SetDirty();
    }
    if (!partyId) {
        LogWarning("No invitation was sent: there is no party to invite to");
        co_return;
    }
    // The invitation is a remote procedure call: the request is turned into JSON text and carried
    // as the payload inside the envelope's own JSON. The reply is wrapped the same way.
    const wire::InviteRequest request{.uid = player, .partyId = partyId};
    const BackendReply reply = co_await api->Socket().Call(
        SocketMessageKind::Rpc, wire::Rpc{.id = std::string(wire::inviteToPartyRpc), .payload = ToJsonText(request)});
    if (reply.IsOk())
        LogInfo("Invite sent successfully: {}", FromJson<wire::Rpc>(reply.body).payload);
    else
        LogWarning("Failed to send invite: {}", reply.error.message);
}

// True means only that the backend accepted the request. `currentParty` is set by OnPartyJoined
// when the party event arrives, so a caller cannot count on the new party being there as soon as
// this returns.
Task<bool> PartyService::JoinParty(std::string partyId) {
    if (!IsInitialized()) {
        LogWarning(notInitialized);
        co_return false;
    }
    const BackendReply reply = co_await api->Socket().Call(SocketMessageKind::PartyJoin, wire::PartyRef{partyId});
    if (!reply.IsOk()) {
        LogWarning("Failed to join party: {}", reply.error.message);
        co_return false;
    }
    LogInfo("Joined party with ID: {}", partyId);
    co_return true;
}

Task<bool> PartyService::LeaveParty() {
    if (!IsInitialized() || !currentParty) {
        LogWarning("Service PartyService is not initialized or no active party.");
        co_return false;
    }
    // Copied before the wait, since a close event or a lost socket can clear `currentParty` before
    // the reply comes.
    const std::string partyId = currentParty->Id();
    const BackendReply reply = co_await api->Socket().Call(SocketMessageKind::PartyLeave, wire::PartyRef{partyId});
    if (!reply.IsOk()) {
        LogWarning("Failed to leave party: {}", reply.error.message);
        co_return false;
    }
    LogInfo("Left party with ID: {}", partyId);
    // Checked again after the wait: if the player left party A and the event for party B has come
    // in meanwhile, the IDs differ and B is kept.
    if (currentParty && currentParty->Id() == partyId) {
        currentParty.reset();
        SetDirty(); // the rows of the players online still say who is in it
    }
    co_return true;
}

// Does not touch the local member list; the player's row goes when a presence event reports the
// leave. `presence` is taken by value, so the coroutine has its own copy after the wait.
Task<bool> PartyService::KickPlayer(UserPresence presence) {
    if (!IsInitialized() || !currentParty) {
        LogWarning("Service PartyService is not initialized or no active party.");
        co_return false;
    }
    const BackendReply reply = co_await api->Socket().Call(
        SocketMessageKind::PartyRemove, wire::PartyMember{.partyId = currentParty->Id(), .presence = presence});
    if (!reply.IsOk()) {
        LogWarning("Failed to kick player: {}", reply.error.message);
        co_return false;
    }
    // The party may have gone during the wait, so it is tested again before its ID is read.
    LogInfo("Kicked player {} from party {}", presence.username, currentParty ? currentParty->Id() : "");
    co_return true;
}

// The local leader stays as it is until OnPartyLeaderChanged hears of the change from the backend.
Task<bool> PartyService::PromoteLeader(UserPresence presence) {
    if (!IsInitialized() || !currentParty) {
        LogWarning("Service PartyService is not initialized or no active party.");
        co_return false;
    }
    const BackendReply reply = co_await api->Socket().Call(
        SocketMessageKind::PartyPromote, wire::PartyMember{.partyId = currentParty->Id(), .presence = presence});
    if (!reply.IsOk()) {
        LogWarning("Failed to promote player to leader: {}", reply.error.message);
        co_return false;
    }
    LogInfo("Promoted player {} to leader of party {}", presence.username, currentParty ? currentParty->Id() : "");
    co_return true;
}

void PartyService::OnEvent(const SocketEnvelope& envelope) {
    switch (envelope.kind) {
    case SocketMessageKind::Party: OnPartyJoined(FromJson<Party>(envelope.body)); break;
    case SocketMessageKind::PartyClose: OnPartyClosed(FromJson<wire::PartyRef>(envelope.body)); break;
    case SocketMessageKind::PartyPresence: OnPartyPresence(FromJson<wire::PartyPresenceEvent>(envelope.body)); break;
    case SocketMessageKind::PartyLeader: OnPartyLeaderChanged(FromJson<wire::PartyLeaderEvent>(envelope.body)); break;
    case SocketMessageKind::Notification: OnReceiveInvite(FromJson<wire::Notification>(envelope.body)); break;
    default: break;
    }
}

void PartyService::OnPartyJoined(Party party) {
    LogInfo("Received party: {} from {}", party.partyId, party.leader.username);
    // A new object takes the old one's place, so whoever still holds the previous pointer keeps
    // the old party and has to ask for the current one again.
    currentParty = std::make_shared<game::CurrentParty>(std::move(party));
    SetDirty();
}

void PartyService::OnPartyClosed(const wire::PartyRef& close) {
    LogInfo("Party closed: {}", close.partyId);
    // A late close for a party already left must not clear the one that followed it.
    if (currentParty && currentParty->Id() == close.partyId) {
        currentParty.reset();
        SetDirty(); // or the screens would go on showing it
    }
}

void PartyService::OnPartyPresence(const wire::PartyPresenceEvent& presence) {
    // Also reached when the event names a party other than the current one, so the warning alone
    // does not prove that there is none.
    if (!currentParty || currentParty->Id() != presence.partyId) {
        LogWarning("Something went wrong, currentParty is null");
        return;
    }
    // The list is brought up to date first; the two handlers below only log and raise the flag.
    // Raising it repeatedly still gives one notice, as CheckUpdates lowers it once for all.
    currentParty->UpdatePresences(presence);
    for (const UserPresence& join : presence.joins)
        OnPartyMemberJoined(presence.partyId, join);
    for (const UserPresence& leave : presence.leaves)
        OnPartyMemberLeft(presence.partyId, leave);
    SetDirty();
    LogInfo("Party presence updated for party {}. Joins: {} Leaves: {}", presence.partyId, presence.joins.size(),
            presence.leaves.size());
}

void PartyService::OnPartyLeaderChanged(const wire::PartyLeaderEvent& leader) {
    LogInfo("New party leader is {} for party {}", leader.presence.username, leader.partyId);
    if (currentParty && currentParty->Id() == leader.partyId)
        currentParty->SetLeader(leader.presence);
    SetDirty();
}

void PartyService::OnReceiveInvite(const wire::Notification& notification) {
    // Notifications of other sorts arrive under the same message kind, and only the code tells an
    // invitation apart.
    if (notification.code != wire::inviteToPartyCode)
        return;
    try {
        LogInfo("OnReceiveInvite: {}", ToJsonText(notification));
        // The content is JSON text inside the notification, so it needs a parse of its own. A bad
        // one ends in the log and reaches no listener.
        const PartyInfo info = FromJsonText<PartyInfo>(notification.content);
        if (info.partyId.empty()) {
            LogWarning("Invalid party invitation content.");
            return;
        }
        LogInfo("Send OnReceiveInvite to listeners: {}", ToJsonText(info));
        // Only announces the invitation; joining takes a separate call to JoinParty with the ID.
        onPartyReceived.Raise(info);
    } catch (const JsonError& error) {
        LogWarning("Failed to parse party invitation: {}", error.what());
    }
}

void PartyService::OnPartyMemberJoined(const std::string& partyId, const UserPresence& presence) {
    LogInfo("Player {} joined the party {}", presence.username, partyId);
    SetDirty();
}

void PartyService::OnPartyMemberLeft(const std::string& partyId, const UserPresence& presence) {
    LogInfo("Player {} left the party {}", presence.username, partyId);
    SetDirty();
}

// Leaves are applied before joins, so a player in both lists stays a member with the newer
// presence: members a, b with leaves a and joins a, c become b, a, c. The other way round, a would
// be found as present, not added, and then erased. The search before each add keeps a user ID from
// being listed twice.
void CurrentParty::UpdatePresences(const wire::PartyPresenceEvent& presence) {
    std::vector<UserPresence>& members = party.presences;
    for (const UserPresence& leave : presence.leaves)
        std::erase_if(members, [&](const UserPresence& member) { return member.userId == leave.userId; });
    for (const UserPresence& join : presence.joins)
        if (std::ranges::find(members, join.userId, &UserPresence::userId) == members.end())
            members.push_back(join);
}

} // namespace game
