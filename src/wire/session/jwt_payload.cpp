/*
 * Ties the members to the token's claims: "exp" and "jti" are standard JWT names.
 */
#include "wire/session/jwt_payload.h"

namespace wire {

void JWTPayload::Describe(Fields& fields) {
    fields("UID", uid);
    fields("exp", expiresAt);
    fields("jti", id);
}

} // namespace wire
