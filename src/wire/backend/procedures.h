#pragma once

#include "wire/ids.h"

namespace wire {

/// Game, kind Rpc: calls a procedure of the server, answered by an Rpc with the same `id` and the procedure's reply
/// in `payload`. An unknown id is refused with NotFound.
struct Rpc {
    std::string id;
    std::string payload; ///< JSON text

    void Describe(Fields& fields);
};

/// The procedure that invites a player into the caller's party. Its payload is an `InviteRequest`; it replies
/// `{"delivered": true}` when the invitee was online and got a `Notification` of code `inviteToPartyCode`, and
/// false when they were not. Refused with NotAllowed when the caller is not in that party, invites themself, or the
/// invitee has blocked them (or they the invitee); with BadInput when `partyId` is null or empty.
inline constexpr std::string_view inviteToPartyRpc = "invite-to-party";
inline constexpr int inviteToPartyCode = 1;

/// The payload of "invite-to-party", "uid" first.
struct InviteRequest {
    UID uid;
    std::optional<std::string> partyId;

    void Describe(Fields& fields);
};

/// The content of a party invitation. The server fills it: `inviter` is always the caller.
struct PartyInfo {
    std::string partyId;
    UID inviter;
    std::string message;

    void Describe(Fields& fields);
};

/// Server event, kind Notification: sent only to a socket that is open; nothing is kept for later.
struct Notification {
    std::string id;
    std::string subject;
    std::string content; ///< JSON text; a `PartyInfo` for `inviteToPartyCode`
    int code = 0;
    UID senderId;
    DateTime createTime;
    bool persistent = false;

    void Describe(Fields& fields);
};

} // namespace wire
