#pragma once

#include "engine/base/bytes.h"

/// Block ciphers in CBC mode with PKCS#7 padding. They hide but do not authenticate. A failure is an `Error`.
namespace engine {

struct CipherKey {
    enum class Kind { Aes256, Des };

    Kind kind;
    Bytes key;
    Bytes iv;
};

Bytes Encipher(const CipherKey& key, ByteView clear);
Bytes Decipher(const CipherKey& key, ByteView hidden);

/// PBKDF2 with HMAC-SHA1.
Bytes DeriveKey(std::string_view password, ByteView salt, int iterations, size_t length);

} // namespace engine
