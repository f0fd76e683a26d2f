#include "engine/base/cipher.h"

#include "engine/base/errors.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>

namespace engine {
namespace {

template <class T, class Free>
auto Own(T* pointer, Free free) {
    if (!pointer)
        throw Error("The cipher is not available");
    return std::unique_ptr<T, Free>(pointer, free);
}

Bytes Run(const CipherKey& key, ByteView input, bool enciphering) {
    // DES is only in the legacy provider. Loaded into a context of its own, it stays out of reach of TLS.
    const bool isDes = key.kind == CipherKey::Kind::Des;
    const auto library = Own(OSSL_LIB_CTX_new(), &OSSL_LIB_CTX_free);
    const auto provider = Own(OSSL_PROVIDER_load(library.get(), isDes ? "legacy" : "default"), &OSSL_PROVIDER_unload);
    const auto cipher = Own(EVP_CIPHER_fetch(library.get(), isDes ? "DES-CBC" : "AES-256-CBC", ""), &EVP_CIPHER_free);
    const auto context = Own(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (std::ssize(key.key) != EVP_CIPHER_get_key_length(cipher.get()) ||
        std::ssize(key.iv) != EVP_CIPHER_get_iv_length(cipher.get()))
        throw Error("The key does not fit the cipher");

    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit(context.get(), cipher.get(), key.key.data(), key.iv.data(), enciphering) ||
        !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal(context.get(), output.data() + body, &tail))
        throw Error("The key is wrong or the text is damaged");
    output.resize(body + tail);
    return output;
}

} // namespace

Bytes Encipher(const CipherKey& key, ByteView clear) {
    return Run(key, clear, true);
}

Bytes Decipher(const CipherKey& key, ByteView hidden) {
    return Run(key, hidden, false);
}

Bytes DeriveKey(std::string_view password, ByteView salt, int iterations, size_t length) {
    Bytes key(length);
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                                static_cast<int>(salt.size()), iterations, static_cast<int>(length), key.data()))
        throw Error("Cannot derive a key");
    return key;
}

} // namespace engine
