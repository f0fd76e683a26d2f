/*
 * Decodes the claims in the second dot-separated part of the client's token.
 */
#include "game/api/session/jwt_payload.h"

namespace game {

JWTPayload GetJWTPayload(const APIClient& client) {
    const std::vector<std::string> segments = Split(client.bearerToken.value_or(""), '.');
    std::optional<Bytes> claims;
    if (segments.size() > 1) {
        std::string base64 = ReplaceAll(ReplaceAll(segments[1], "-", "+"), "_", "/");
        // Restores the padding to a multiple of four: 6 characters get two "=", 7 get one, and 8
        // get none.
        claims = FromBase64(base64.append((4 - base64.size() % 4) % 4, '='));
    }
    if (!claims)
        throw Error("The session's token has no readable payload");
    return FromJsonText<JWTPayload>(AsText(*claims));
}

} // namespace game
