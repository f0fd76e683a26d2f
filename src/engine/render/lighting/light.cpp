/*
 * Works out a light's colour, tinting it by temperature through a table of glow colours.
 */
#include "engine/render/lighting/light.h"

namespace engine {
namespace {

// Must stay in rising order of temperature, since GlowAt() blends from each entry to the next.
constexpr std::pair<float, Color> glowByKelvin[] = {{1000, Color::Rgb(0xff3800)}, {2500, Color::Rgb(0xffa148)},
                                                    {4000, Color::Rgb(0xffd1a3)}, {6500, colors::white},
                                                    {9000, Color::Rgb(0xd6e1ff)}, {20000, Color::Rgb(0xa8c5ff)}};

// Relies on InverseLerp staying within 0 to 1. At 3000 kelvin the first step then goes all the way
// to the 2500 entry, the second a third of the way to 4000, and later steps change nothing.
Color GlowAt(float kelvin) {
    Color glow = glowByKelvin[0].second;
    for (size_t i = 1; i < std::size(glowByKelvin); ++i)
        glow =
            Lerp(glow, glowByKelvin[i].second, InverseLerp(glowByKelvin[i - 1].first, glowByKelvin[i].first, kelvin));
    return glow;
}

} // namespace

Color Light::Tint() const {
    return temperature ? color * GlowAt(*temperature) : color;
}

} // namespace engine
