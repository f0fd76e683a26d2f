#pragma once

#include "engine/base/date_time.h"
#include "engine/base/system/files.h"

namespace server {

/// Issues and checks session tokens: JSON Web Tokens signed with HMAC-SHA256.
class Tokens {
public:
    static constexpr std::chrono::days lifetime{30};
    /// A game-backend session is short, and renewed with a refresh token.
    static constexpr std::chrono::hours backendLifetime{2};

    /// Makes the key when the file does not exist yet.
    explicit Tokens(const engine::Path& keyFile);

    /// Tokens for the game-backend socket, under a key of their own drawn from this one: neither kind passes for
    /// the other.
    Tokens ForBackend() const;

    std::string Issue(const std::string& player, engine::DateTime now) const;
    /// The player that the token names, unless it is forged or has expired.
    std::optional<std::string> Verify(std::string_view token, engine::DateTime now) const;

    std::chrono::seconds Lifetime() const { return life; }

private:
    Tokens(engine::Bytes key, std::chrono::seconds life) : key(std::move(key)), life(life) {}

    std::string Signature(std::string_view signedPart) const;

    engine::Bytes key;
    std::chrono::seconds life = lifetime;
};

} // namespace server
