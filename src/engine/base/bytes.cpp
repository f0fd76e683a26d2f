#include "engine/base/bytes.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr auto digitValues = [] {
    std::array<int8_t, 256> values{};
    values.fill(-1);
    for (int8_t value = 0; const char digit : digits)
        values[digit] = value++;
    return values;
}();

} // namespace

std::string ToBase64(ByteView bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - start);
        uint32_t group = 0;
        for (size_t i = 0; i < count; ++i)
            group |= bytes[start + i] << (16 - 8 * i);
        for (size_t i = 0; i < 4; ++i)
            text += i <= count ? digits[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    text.remove_suffix(text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0);

    Bytes bytes;
    bytes.reserve(text.size() * 3 / 4);
    uint32_t pending = 0;
    int pendingBits = 0;
    for (const uint8_t digit : AsBytes(text)) {
        if (digitValues[digit] < 0)
            return std::nullopt;
        pending = pending << 6 | digitValues[digit];
        pendingBits += 6;
        if (pendingBits >= 8)
            bytes.push_back(static_cast<uint8_t>(pending >> (pendingBits -= 8)));
    }
    return bytes;
}

} // namespace engine
