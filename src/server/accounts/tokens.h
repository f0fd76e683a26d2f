#pragma once

#include "engine/base/date_time.h"
#include "engine/base/system/files.h"

namespace server {

/// Issues and checks session tokens: JSON Web Tokens signed with HMAC-SHA256.
class Tokens {
public:
    static constexpr std::chrono::days lifetime{30};

    /// Makes the key when the file does not exist yet.
    explicit Tokens(const engine::Path& keyFile);

    std::string Issue(const std::string& player, engine::DateTime now) const;
    /// The player that the token names, unless it is forged or has expired.
    std::optional<std::string> Verify(std::string_view token, engine::DateTime now) const;

private:
    std::string Signature(std::string_view signedPart) const;

    engine::Bytes key;
};

} // namespace server
