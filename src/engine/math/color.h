#pragma once

#include "engine/math/math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Hue, saturation and value, each from 0 to 1.
struct Hsv {
    float h = 0;
    float s = 0;
    float v = 0;
};

/// A colour as a picker shows it (sRGB), not premultiplied. `Color()` is transparent black; `Color{r, g, b}` is opaque.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color(Vec4 channels) : Color(channels.r, channels.g, channels.b, channels.a) {}

    /// From 0xRRGGBB.
    static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    static Color FromHsv(Hsv hsv, float alpha = 1);
    static Color FromLinear(Vec4 light);
    /// Reads RGB, RGBA, RRGGBB or RRGGBBAA, with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view text);

    Hsv ToHsv() const;
    /// As amounts of light, which is what shading adds and multiplies.
    Vec4 ToLinear() const;
    /// RRGGBB or RRGGBBAA, in capitals.
    std::string ToHex(bool withAlpha = false) const;
    constexpr Vec4 Channels() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color operator+(Color other) const { return Color(Channels() + other.Channels()); }
    Color operator-(Color other) const { return Color(Channels() - other.Channels()); }
    Color operator*(Color other) const { return Color(Channels() * other.Channels()); }
    Color operator*(float factor) const { return Color(Channels() * factor); }
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color clear;
inline constexpr Color black{0, 0, 0};
inline constexpr Color white{1, 1, 1};
} // namespace colors

} // namespace engine
