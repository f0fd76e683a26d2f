/*
 * Makes and checks signed session tokens. Issue encodes a fixed header and the claims, joins them
 * with a dot and appends their signature; Verify recomputes that signature over the text it
 * received, and only then decodes the claims and compares the expiry. Both depend on the one key,
 * so replacing the key file ends every session issued under it, those of ForBackend included.
 */
#include "server/accounts/tokens.h"

#include "engine/base/crypto.h"
#include "engine/base/json/record.h"
#include "engine/base/random.h"
#include "wire/session/jwt_payload.h"

namespace server {
namespace {

using engine::AsBytes;

constexpr size_t keySize = 32;
constexpr std::string_view header = R"({"alg":"HS256","typ":"JWT"})";

// Base64 in the alphabet for URLs, without padding. It contains no dot, so the dots between a
// token's parts stay unambiguous. A digest of 32 bytes gives 44 characters, of which 43 remain.
std::string ToBase64Url(engine::ByteView bytes) {
    std::string text = engine::ToBase64(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

std::optional<engine::Bytes> FromBase64Url(std::string text) {
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    // Restores the padding: 43 characters need (4 - 3) % 4 = 1 sign. The outer remainder keeps a
    // length such as 44 from getting four.
    text.append((4 - text.size() % 4) % 4, '=');
    return engine::FromBase64(text);
}

} // namespace

Tokens::Tokens(const engine::Path& keyFile) : key(keySize) {
    if (std::filesystem::exists(keyFile)) {
        key = engine::ReadFile(keyFile);
    } else {
        engine::FillWithEntropy(key);
        engine::WriteFile(keyFile, key);
    }
    // Catches a key file of the wrong length, such as one cut short, before anything is signed
    // with it.
    if (key.size() != keySize)
        throw engine::Error("{} is damaged; delete it, and players only have to sign in again", keyFile.string());
}

Tokens Tokens::ForBackend() const {
    // The result depends only on the key and this text, so backend tokens survive a restart;
    // changing the text would end those sessions.
    const engine::Sha256Digest derived = engine::HmacSha256(key, AsBytes("game-backend sessions"));
    return {engine::Bytes(derived.begin(), derived.end()), backendLifetime};
}

std::string Tokens::Issue(const std::string& player, engine::DateTime now) const {
    // The fresh GUID makes two tokens differ even when one player gets both in the same second.
    const std::string claims =
        engine::ToJsonText(wire::JWTPayload{player, (now + life).UnixSeconds(), engine::NewGuid()});
    const std::string signedPart = ToBase64Url(AsBytes(header)) + '.' + ToBase64Url(AsBytes(claims));
    return signedPart + '.' + Signature(signedPart);
}

// Nothing in a token is read, not even its choice of algorithm, before the signature has shown it to be ours.
std::optional<std::string> Tokens::Verify(std::string_view token, engine::DateTime now) const {
    const std::vector<std::string> parts = engine::Split(token, '.');
    if (parts.size() != 3 || !engine::EqualSecrets(AsBytes(parts[2]), AsBytes(Signature(parts[0] + '.' + parts[1]))))
        return std::nullopt;

    // Only a key that leaked can sign what this server never wrote, but even that must not bring it down.
    const std::optional<engine::Bytes> claimsText = FromBase64Url(parts[1]);
    wire::JWTPayload claims;
    try {
        claims = engine::FromJsonText<wire::JWTPayload>(engine::AsText(claimsText.value_or(engine::Bytes())));
    } catch (const engine::JsonError&) {
        return std::nullopt;
    }
    // The expiry second itself is already too late: with expiresAt at 100, a token passes at 99
    // and fails at 100.
    return now.UnixSeconds() < claims.expiresAt ? std::optional(claims.uid) : std::nullopt;
}

std::string Tokens::Signature(std::string_view signedPart) const {
    return ToBase64Url(engine::HmacSha256(key, AsBytes(signedPart)));
}

} // namespace server
