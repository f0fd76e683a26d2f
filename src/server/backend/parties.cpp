/*
 * Runs the parties that players form and tells their members of each change. In the hub, `parties`
 * holds each party and `partyOf` names the one a player is in; Enter and Remove change the two
 * together, so code that adds or drops a member has to go through them. Requests are checked
 * before they change anything, so a refused one leaves the hub as it was. Creating or joining a
 * party takes the player out of the old one first, which keeps everyone in one party at most.
 */
#include "engine/base/random.h"
#include "server/accounts/accounts.h"
#include "server/backend/hub.h"
#include "server/followers/followers.h"
#include "wire/backend/procedures.h"

namespace server::backend {
namespace {

using Code = SocketError::Code;
using Kind = SocketMessageKind;
using wire::BackendLimits;

bool IsMember(const PartyState& party, const std::string& player) {
    return std::ranges::find(party.members, player) != party.members.end();
}

wire::Party Describe(Call& call, const Hub& hub, const PartyState& party, const std::string& viewer) {
    const auto presence = [&](const std::string& player) { return PresenceOf(call, hub, player); };
    wire::Party described{party.id, party.open, party.maxSize, presence(viewer), presence(party.leader), {}};
    std::ranges::transform(party.members, std::back_inserter(described.presences), presence);
    return described;
}

void TellMembers(const Hub& hub, Outbox& out, const PartyState& party, Kind kind, const Json& body,
                 const std::string& except = "") {
    for (const std::string& member : party.members)
        if (member != except)
            out.To(hub, member, kind, body);
}

/// The party named, with the caller in it.
PartyState& CallersParty(BackendCall& call, const std::string& partyId) {
    // A party that does not exist and one that the caller is not in get the same refusal. `at`
    // relies on `partyOf` naming only existing parties, which holds because Remove drops a
    // player's entry before it erases an empty party.
    const auto found = call.hub.partyOf.find(call.call.player);
    Check(found != call.hub.partyOf.end() && found->second == partyId, Code::NotAllowed, "not in that party");
    return call.hub.parties.at(partyId);
}

PartyState& LedParty(BackendCall& call, const std::string& partyId) {
    PartyState& party = CallersParty(call, partyId);
    Check(party.leader == call.call.player, Code::NotAllowed, "only the leader may");
    return party;
}

void Enter(Call& call, Hub& hub, Outbox& out, PartyState& party, const std::string& player) {
    party.members.push_back(player);
    // The invitation is used up here, so coming back to a closed party takes a new one.
    party.invited.erase(player);
    hub.partyOf[player] = party.id;
    // The newcomer is left out because CreateParty and JoinParty send them the whole party
    // instead.
    TellMembers(hub, out, party, Kind::PartyPresence,
                engine::ToJson(wire::PartyPresenceEvent{party.id, {PresenceOf(call, hub, player)}, {}}), player);
}

/// Takes a member out; the first of those left leads when the leader goes.
void Remove(Call& call, Hub& hub, Outbox& out, const std::string& partyId, const std::string& player) {
    PartyState& party = hub.parties.at(partyId);
    std::erase(party.members, player);
    hub.partyOf.erase(player);
    // An empty party is dropped at once: nobody is left to tell, and `front` below needs a member.
    // `party` refers into the map, so it must not be used after the erase.
    if (party.members.empty()) {
        hub.parties.erase(partyId);
        return;
    }
    TellMembers(hub, out, party, Kind::PartyPresence,
                engine::ToJson(wire::PartyPresenceEvent{partyId, {}, {PresenceOf(call, hub, player)}}));
    if (party.leader == player) {
        // Enter appends and the erase keeps the order, so this is the one who joined earliest
        // among those left: of A, B and C, when A goes, B leads.
        party.leader = party.members.front();
        TellMembers(hub, out, party, Kind::PartyLeader,
                    engine::ToJson(wire::PartyLeaderEvent{partyId, PresenceOf(call, hub, party.leader)}));
    }
}

} // namespace

void LeaveAnyParty(Call& call, Hub& hub, Outbox& out, const std::string& player) {
    // The id is copied because Remove erases the `partyOf` entry that holds it and still needs the
    // id afterwards.
    if (const auto found = hub.partyOf.find(player); found != hub.partyOf.end())
        Remove(call, hub, out, std::string(found->second), player);
}

Answer CreateParty(BackendCall& call, const Json& body) {
    const auto request = ReadBody<wire::PartyCreate>(body);
    Check(request.maxSize >= 1 && request.maxSize <= BackendLimits::mostPartySize, Code::BadInput,
          "a party has 1 to 8 places");
    const std::string& player = call.call.player;
    LeaveAnyParty(call.call, call.hub, call.out, player);
    const std::string id = engine::NewGuid();
    PartyState& party = call.hub.parties[id] = {id, request.open, request.maxSize, player, {}, {}};
    Enter(call.call, call.hub, call.out, party, player);
    return AnswerWith(Kind::Party, Describe(call.call, call.hub, party, player));
}

Answer JoinParty(BackendCall& call, const Json& body) {
    const std::string partyId = ReadBody<wire::PartyRef>(body).partyId;
    const std::string& player = call.call.player;
    const auto found = call.hub.parties.find(partyId);
    Check(found != call.hub.parties.end(), Code::NotFound, "no such party");
    PartyState& party = found->second;
    // Joining again changes nothing and is not refused, even if the party is closed or full by
    // now.
    if (IsMember(party, player))
        return {};
    Check(party.open || party.invited.contains(player), Code::NotAllowed, "the party is closed");
    Check(static_cast<int>(party.members.size()) < party.maxSize, Code::NotAllowed, "the party is full");
    // Comes after the checks, so that a refused join does not cost the player the old party. The
    // party left here is never `party` itself, as its members have returned above.
    LeaveAnyParty(call.call, call.hub, call.out, player);
    Enter(call.call, call.hub, call.out, party, player);
    call.out.To(call.hub, player, Kind::Party, engine::ToJson(Describe(call.call, call.hub, party, player)));
    return {};
}

Answer LeaveParty(BackendCall& call, const Json& body) {
    const std::string partyId = ReadBody<wire::PartyRef>(body).partyId;
    CallersParty(call, partyId);
    Remove(call.call, call.hub, call.out, partyId, call.call.player);
    return {};
}

Answer RemoveFromParty(BackendCall& call, const Json& body) {
    const auto request = ReadBody<wire::PartyMember>(body);
    PartyState& party = LedParty(call, request.partyId);
    const std::string removed = request.presence.userId.ToString();
    // The leader is thus sure to stay, so the Remove below neither empties the party nor passes on
    // the lead.
    Check(removed != call.call.player, Code::BadInput, "to leave, leave");
    Check(IsMember(party, removed), Code::NotFound, "not in the party");
    Remove(call.call, call.hub, call.out, request.partyId, removed);
    // Remove told only the members who are left, so the player taken out hears of it here.
    call.out.To(call.hub, removed, Kind::PartyClose, engine::ToJson(wire::PartyRef{request.partyId}));
    return {};
}

Answer PromoteInParty(BackendCall& call, const Json& body) {
    const auto request = ReadBody<wire::PartyMember>(body);
    PartyState& party = LedParty(call, request.partyId);
    const std::string promoted = request.presence.userId.ToString();
    Check(IsMember(party, promoted), Code::NotFound, "not in the party");
    party.leader = promoted;
    TellMembers(call.hub, call.out, party, Kind::PartyLeader,
                engine::ToJson(wire::PartyLeaderEvent{party.id, call.Presence(promoted)}));
    return {};
}

Answer CallProcedure(BackendCall& call, const Json& body) {
    const auto rpc = ReadBody<wire::Rpc>(body);
    Check(rpc.id == wire::inviteToPartyRpc, Code::NotFound, "no such procedure");
    wire::InviteRequest invite;
    // The payload is JSON text inside the JSON body, so it is parsed on its own, and a mistake in
    // it becomes a refusal for bad input.
    try {
        invite = engine::FromJsonText<wire::InviteRequest>(rpc.payload);
    } catch (const engine::JsonError& error) {
        throw Refused{Code::BadInput, error.what()};
    }
    const std::string& player = call.call.player;
    const std::string invitee = invite.uid.ToString();
    Check(invite.partyId && !invite.partyId->empty(), Code::BadInput, "no party to invite into");
    // Any member may invite, not just the leader.
    PartyState& party = CallersParty(call, *invite.partyId);
    Check(invitee != player, Code::NotAllowed, "you can't invite yourself");
    Check(HasAccount(call.call, invitee), Code::NotFound, "no such player");
    Check(!HasBlocked(call.call, invitee, player) && !HasBlocked(call.call, player, invitee), Code::NotAllowed,
          "blocked");

    // Room in the party is not checked here but on joining, when the number of members may have
    // changed.
    party.invited.insert(invitee);
    // Tells only whether the invitee has a peer in the hub now. The invitation stands either way,
    // until it is used or the party ends.
    const bool delivered = call.hub.peers.contains(invitee);
    const wire::Notification notification{
        .id = engine::NewGuid(),
        .subject = "Party request received",
        .content = engine::ToJsonText(
            wire::PartyInfo{party.id, player, call.Presence(player).username + " invite to join party."}),
        .code = wire::inviteToPartyCode,
        .senderId = player,
        .createTime = call.call.now,
    };
    call.out.To(call.hub, invitee, Kind::Notification, engine::ToJson(notification, {.dateDigits = 3}));
    return AnswerWith(Kind::Rpc, wire::Rpc{rpc.id, engine::Json(Json::Members{{"delivered", delivered}}).Dump()});
}

} // namespace server::backend
