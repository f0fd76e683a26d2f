#pragma once

#include "wire/backend/chat.h"

namespace wire {

/// Game, kind PartyCreate: a new party led by the caller, answered by a `Party`. A player is in one party at most:
/// creating or joining another first leaves the one they are in.
struct PartyCreate {
    bool open = true;
    int maxSize = 8; ///< 1 to `BackendLimits::mostPartySize`

    void Describe(Fields& fields);
};

/// Server: a party as the receiver sees it; the answer to PartyCreate, and the event of kind Party when the
/// receiver has joined one.
struct Party {
    std::string partyId;
    bool open = true;
    int maxSize = 8;
    UserPresence self;
    UserPresence leader;
    std::vector<UserPresence> presences; ///< every member, the receiver included

    void Describe(Fields& fields);
};

/// Game: the party of kinds PartyJoin and PartyLeave. Server: the party of a PartyClose event.
/// Joining a closed (not open) party takes an invitation of one of its members; a full one is refused.
struct PartyRef {
    std::string partyId;

    void Describe(Fields& fields);
};

/// Game, kinds PartyRemove and PartyPromote: refused with NotAllowed unless the caller leads the party. The removed
/// player gets a PartyClose event; the others a PartyPresence with the leave.
struct PartyMember {
    std::string partyId;
    UserPresence presence; ///< only its `userId` is read

    void Describe(Fields& fields);
};

/// Server event, kind PartyPresence, to every member but the one who joined or left.
struct PartyPresenceEvent {
    std::string partyId;
    std::vector<UserPresence> joins;
    std::vector<UserPresence> leaves;

    void Describe(Fields& fields);
};

/// Server event, kind PartyLeader, to every member: after a promotion, or when the leader left.
struct PartyLeaderEvent {
    std::string partyId;
    UserPresence presence;

    void Describe(Fields& fields);
};

} // namespace wire
