/*
 * Turns UTF-8 text into enciphered base64 and back. Both classes share one path: Hide makes UTF-16
 * bytes, enciphers them and writes base64, and Reveal undoes the same steps in reverse. The
 * classes differ in how they fill their key, and in the blanks that one of them mends before
 * decoding.
 */
#include "game/core/storage/text_ciphers.h"

#include "engine/base/errors.h"
#include "engine/base/text/text.h"

namespace game {
namespace {

// What is enciphered is little-endian UTF-16.
constexpr char32_t highSurrogate = 0xd800;
constexpr char32_t lowSurrogate = 0xdc00;
constexpr char32_t firstPaired = 0x10000;

Bytes ToUtf16(std::string_view text) {
    Bytes bytes;
    const auto put = [&](char32_t unit) { bytes.insert(bytes.end(), {uint8_t(unit), uint8_t(unit >> 8)}); };
    for (const char32_t character : DecodeUtf8(text)) {
        // U+1F600 less 0x10000 is 0xf600, whose upper bits 0x3d give 0xd83d; its low ten bits
        // 0x200 give 0xde00. The subtraction leaves the low ten bits alone, so the second half is
        // taken from the character directly.
        if (character >= firstPaired)
            put(highSurrogate + ((character - firstPaired) >> 10));
        put(character >= firstPaired ? lowSurrogate + (character & 0x3ff) : character);
    }
    return bytes;
}

std::string FromUtf16(ByteView bytes) {
    const auto isHalf = [](char32_t unit, char32_t half) { return (unit & ~0x3ffu) == half; };
    std::u32string characters;
    // An odd byte at the end is dropped.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t unit = bytes[i] | bytes[i + 1] << 8;
        // A low half joins only a high half right before it: 0xd83d and 0xde00 become U+1F600
        // again. Unpaired halves stay as they are.
        if (isHalf(unit, lowSurrogate) && !characters.empty() && isHalf(characters.back(), highSurrogate))
            characters.back() = firstPaired + ((characters.back() & 0x3ff) << 10 | (unit & 0x3ff));
        else
            characters += unit;
    }
    return EncodeUtf8(characters);
}

std::string Hide(const CipherKey& key, std::string_view text) {
    return ToBase64(Encipher(key, ToUtf16(text)));
}

std::string Reveal(const CipherKey& key, std::string_view text) {
    const std::optional<Bytes> hidden = FromBase64(text);
    if (!hidden)
        throw Error("The cipher text is not base64");
    return FromUtf16(Decipher(key, *hidden));
}

} // namespace

EncryptionHelper::EncryptionHelper(std::string_view password, ByteView salt) {
    constexpr int iterations = 1000;
    constexpr size_t keySize = 32;
    constexpr size_t ivSize = 16;
    // One derivation gives 48 bytes, 32 for the key and then 16 for the IV. Changing the password,
    // the salt, the count or this split makes texts enciphered earlier unreadable.
    const Bytes derived = DeriveKey(password, salt, iterations, keySize + ivSize);
    key.key.assign(derived.begin(), derived.begin() + keySize);
    key.iv.assign(derived.begin() + keySize, derived.end());
}

std::string EncryptionHelper::Encrypt(std::string_view clearText) const {
    return Hide(key, clearText);
}

std::string EncryptionHelper::Decrypt(std::string_view cipherText) const {
    return Reveal(key, ReplaceAll(cipherText, " ", "+"));
}

std::string StringUtil::Crypt(std::string_view text) const {
    return Hide(key, text);
}

std::string StringUtil::Decrypt(std::string_view text) const {
    return Reveal(key, text);
}

} // namespace game
