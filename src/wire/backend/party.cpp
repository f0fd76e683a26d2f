/*
 * Describes the fields of the party requests and events, handing each member to Fields under its
 * own name. They share partyId as the key that ties a message to its party, except for the
 * creation request, which is sent before there is an id.
 */
#include "wire/backend/party.h"

namespace wire {

void PartyCreate::Describe(Fields& fields) {
    fields("open", open);
    fields("maxSize", maxSize);
}

void Party::Describe(Fields& fields) {
    fields("partyId", partyId);
    fields("open", open);
    fields("maxSize", maxSize);
    fields("self", self);
    fields("leader", leader);
    fields("presences", presences);
}

void PartyRef::Describe(Fields& fields) {
    fields("partyId", partyId);
}

void PartyMember::Describe(Fields& fields) {
    fields("partyId", partyId);
    fields("presence", presence);
}

void PartyPresenceEvent::Describe(Fields& fields) {
    fields("partyId", partyId);
    fields("joins", joins);
    fields("leaves", leaves);
}

void PartyLeaderEvent::Describe(Fields& fields) {
    fields("partyId", partyId);
    fields("presence", presence);
}

} // namespace wire
