/*
 * Converts `Color` to and from linear light, HSV and hex text. `Decode` and `Encode` are the two
 * directions of the sRGB curve and touch only red, green and blue; alpha passes through as it is.
 * HSV is worked out on the sRGB channels, not on light.
 */
#include "engine/math/color.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {
namespace {

float Decode(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Encode(float light) {
    return light <= 0.0031308f ? light * 12.92f : 1.055f * std::pow(light, 1 / 2.4f) - 0.055f;
}

} // namespace

Color Color::FromHsv(Hsv hsv, float alpha) {
    const auto channel = [&](float phase) {
        // Red, with h = 0 and s = v = 1, has sectors 5, 3 and 1, whose clamped ramps are 0, 1 and
        // 1, giving (1, 0, 0).
        const float sector = Repeat(phase + hsv.h * 6, 6);
        return hsv.v * (1 - hsv.s * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

Color Color::FromLinear(Vec4 light) {
    return {Encode(light.r), Encode(light.g), Encode(light.b), light.a};
}

std::optional<Color> Color::FromHex(std::string_view text) {
    text.remove_prefix(text.starts_with('#'));
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    const size_t width = text.size() < 6 ? 1 : 2;
    // Starting from ones leaves alpha opaque when the text has no alpha digits.
    Vec4 channels(1);
    for (int i = 0; !text.empty(); ++i, text.remove_prefix(width)) {
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so "1G" ends short and is
        // refused.
        if (std::from_chars(text.data(), text.data() + width, value, 16).ptr != text.data() + width)
            return std::nullopt;
        // One digit over 15 equals the doubled digit over 255: "8" and "88" both give 0.533.
        channels[i] = value / (width == 1 ? 15.0f : 255.0f);
    }
    return Color(channels);
}

Hsv Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    if (chroma <= 0 || value <= 0)
        return {0, 0, value};
    // Reds that lean to blue come out negative: (1, 0, 0.5) gives -0.5, which `Repeat` folds to a
    // hue of 0.917.
    const float sector = value == r ? (g - b) / chroma : value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
    return {Repeat(sector / 6, 1), chroma / value, value};
}

Vec4 Color::ToLinear() const {
    return {Decode(r), Decode(g), Decode(b), a};
}

std::string Color::ToHex(bool withAlpha) const {
    std::string text;
    for (int i = 0; i < (withAlpha ? 4 : 3); ++i)
        text += fmt::format("{:02X}", RoundToInt(Clamp01(Channels()[i]) * 255));
    return text;
}

} // namespace engine
