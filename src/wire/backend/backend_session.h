#pragma once

#include "wire/ids.h"

/// The game-backend half of the server: chat, parties, invitations and leaderboards. A player signs in to it over
/// HTTP, then keeps one realtime socket open, on which everything else travels (see socket_message.h).
namespace wire {

/// The game sends it to "backend/signin/custom" with its own session token as the bearer, and gets a
/// `BackendSession` back, or null when the custom id is not the one of that token's player. No account is made:
/// the backend user is the game's player, so the backend user id is the player's UID.
struct BackendSignIn {
    /// Lower-case hex of HMAC-SHA256 over the player id, keyed with the backend hash key: 64 characters.
    std::string customId;

    void Describe(Fields& fields);
};

/// The game sends it to "backend/session/refresh", without a bearer, and gets a new `BackendSession`, or null when
/// the refresh token is unknown, used or expired. A refresh token serves once: the answer carries its successor.
struct BackendRefresh {
    std::string refreshToken;

    void Describe(Fields& fields);
};

/// The server's answer to both of the above. The token opens the socket; the refresh token only renews the session.
struct BackendSession {
    std::string token;
    std::string refreshToken;
    UID userId;           ///< the player's UID
    std::string username; ///< the player's nickname when the session was made
    DateTime expiresAt;   ///< of `token`; after it the socket is refused and a refresh is due
    DateTime refreshExpiresAt;

    void Describe(Fields& fields);
};

/// The custom id of a player: `BackendSignIn::customId` for this hash key. Both sides compute it the same way.
std::string BackendCustomId(std::string_view playerId, std::string_view hashKey);

} // namespace wire
