/*
 * Describes the fields of remote calls, invitations, party details and notifications, handing each
 * member to Fields under a fixed name. A member added to one of these types is not described until
 * it gets a line here.
 */
#include "wire/backend/procedures.h"

namespace wire {

void Rpc::Describe(Fields& fields) {
    fields("id", id);
    fields("payload", payload);
}

void InviteRequest::Describe(Fields& fields) {
    fields("uid", uid);
    fields("partyId", partyId);
}

void PartyInfo::Describe(Fields& fields) {
    fields("partyId", partyId);
    fields("inviter", inviter);
    fields("message", message);
}

void Notification::Describe(Fields& fields) {
    fields("id", id);
    fields("subject", subject);
    fields("content", content);
    fields("code", code);
    fields("senderId", senderId);
    fields("createTime", createTime);
    fields("persistent", persistent);
}

} // namespace wire
