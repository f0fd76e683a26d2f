/*
 * Hands the fields of the sign-in, refresh and session messages to Fields under fixed names, and
 * derives the custom id that a sign-in carries.
 */
#include "wire/backend/backend_session.h"

#include "engine/base/crypto.h"

namespace wire {

void BackendSignIn::Describe(Fields& fields) {
    fields("customId", customId);
}

void BackendRefresh::Describe(Fields& fields) {
    fields("refreshToken", refreshToken);
}

void BackendSession::Describe(Fields& fields) {
    fields("token", token);
    fields("refreshToken", refreshToken);
    fields("userId", userId);
    fields("username", username);
    fields("expiresAt", expiresAt);
    fields("refreshExpiresAt", refreshExpiresAt);
}

std::string BackendCustomId(std::string_view playerId, std::string_view hashKey) {
    const engine::Sha256Digest digest = engine::HmacSha256(engine::AsBytes(hashKey), engine::AsBytes(playerId));
    std::string hex;
    hex.reserve(digest.size() * 2);
    // Two digits per byte, zero-padded: 10 becomes "0a". Without the padding the length would vary
    // and different digests could give the same text.
    for (const uint8_t byte : digest)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

} // namespace wire
