/*
 * Names the JSON keys of the socket's envelope, its error and its user record, through the visitor
 * passed in.
 */
#include "wire/backend/socket_message.h"

namespace wire {

void SocketEnvelope::Describe(Fields& fields) {
    fields("kind", kind);
    fields("cid", cid);
    fields("body", body);
}

void SocketError::Describe(Fields& fields) {
    fields("code", code);
    fields("message", message);
}

void BackendUser::Describe(Fields& fields) {
    fields("userId", userId);
    fields("username", username);
}

} // namespace wire
