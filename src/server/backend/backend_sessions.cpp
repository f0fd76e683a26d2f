#include "server/backend/backend_sessions.h"

#include "engine/base/crypto.h"
#include "engine/base/random.h"
#include "server/accounts/accounts.h"
#include "server/accounts/tokens.h"

namespace server {
namespace {

constexpr std::chrono::days refreshLifetime{30};
/// Devices of one player that may hold a refresh token at once; the oldest makes room.
constexpr int mostRefreshTokens = 8;

engine::Bytes HashOf(std::string_view refreshToken) {
    const engine::Sha256Digest digest = engine::Sha256(engine::AsBytes(refreshToken));
    return {digest.begin(), digest.end()};
}

BackendSession OpenSession(Call& call, const std::string& player) {
    engine::Bytes secret(32);
    engine::FillWithEntropy(secret);
    const Tokens tokens = call.tokens.ForBackend();
    BackendSession session{
        .token = tokens.Issue(player, call.now),
        .refreshToken = engine::ToBase64(secret),
        .userId = player,
        .username = call.db.One<std::string>("SELECT nick FROM players WHERE id = ?", player),
        .expiresAt = call.now + tokens.Lifetime(),
        .refreshExpiresAt = call.now + refreshLifetime,
    };
    // Only the hash is kept, so a copy of the database opens no session.
    call.db.Run("DELETE FROM backend_refresh_tokens WHERE player = ? AND expires_at <= ?", player, call.now);
    call.db.Run("DELETE FROM backend_refresh_tokens WHERE hash IN (SELECT hash FROM backend_refresh_tokens "
                "WHERE player = ? ORDER BY expires_at DESC LIMIT -1 OFFSET ?)",
                player, mostRefreshTokens - 1);
    call.db.Run("INSERT INTO backend_refresh_tokens VALUES (?, ?, ?)", HashOf(session.refreshToken), player,
                session.refreshExpiresAt);
    return session;
}

} // namespace

BackendSession SignInToBackend(Call& call, const BackendSignIn& request) {
    const std::string expected = wire::BackendCustomId(call.player, call.backendHashKey);
    Require(engine::EqualSecrets(engine::AsBytes(request.customId), engine::AsBytes(expected)));
    return OpenSession(call, call.player);
}

BackendSession RefreshBackendSession(Call& call, const BackendRefresh& request) {
    struct Held {
        std::string player;
        DateTime expiresAt;
    };
    // Taken whether it is still good or not: a refresh token is never shown twice.
    const Held held =
        Require(call.db.Find<Held>("DELETE FROM backend_refresh_tokens WHERE hash = ? RETURNING player, expires_at",
                                   HashOf(request.refreshToken)));
    Require(call.now < held.expiresAt && HasAccount(call, held.player));
    return OpenSession(call, held.player);
}

} // namespace server
