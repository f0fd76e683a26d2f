#pragma once

#include "game/api/api_client.h"

namespace game {

/// What a session's token says about itself. The game cannot check the signature, so this proves nothing.
struct JWTPayload {
    std::string uid;
    double expiresAt = 0; ///< seconds since 1970
    std::string id;

    void Describe(Fields& fields) {
        fields("UID", uid);
        fields("exp", expiresAt);
        fields("jti", id);
    }
};

/// An error when the client has no token of that form.
JWTPayload GetJWTPayload(const APIClient& client);

} // namespace game
