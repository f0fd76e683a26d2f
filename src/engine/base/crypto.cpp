#include "engine/base/crypto.h"

#include "engine/base/errors.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace engine {

Sha256Digest Sha256(ByteView data) {
    Sha256Digest digest;
    if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_sha256(), nullptr))
        throw Error("SHA-256 is not available");
    return digest;
}

Sha256Digest HmacSha256(ByteView key, ByteView data) {
    Sha256Digest digest;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data.data(), data.size(), digest.data(), nullptr))
        throw Error("HMAC with SHA-256 is not available");
    return digest;
}

bool EqualSecrets(ByteView a, ByteView b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace engine
