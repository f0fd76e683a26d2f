#pragma once

#include "engine/base/cipher.h"
#include "game/prelude.h"

/// Two ciphers from text to base64. Their secrets are configuration, so whoever makes one supplies them.
/// Decrypting what is not base64, or was made with another key, is an error.
namespace game {

/// AES-256, with key and IV derived from a password.
class EncryptionHelper {
public:
    EncryptionHelper(std::string_view password, ByteView salt);

    std::string Encrypt(std::string_view clearText) const;
    /// Blanks are read as '+', which is what a web address turns them into.
    std::string Decrypt(std::string_view cipherText) const;

private:
    CipherKey key{CipherKey::Kind::Aes256};
};

/// DES, whose eight key bytes are also its IV. It only keeps a text from being read at a glance.
class StringUtil {
public:
    explicit StringUtil(const Bytes& secret) : key{CipherKey::Kind::Des, secret, secret} {}

    std::string Crypt(std::string_view text) const;
    std::string Decrypt(std::string_view text) const;

private:
    CipherKey key;
};

} // namespace game
