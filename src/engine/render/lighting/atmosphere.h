#pragma once

#include "engine/math/color.h"

#include <vector>

namespace engine {

/// A glowing rectangle far away, which shows only in reflections, as a photographer's does.
struct SoftBox {
    Vec3 direction = axis::up;
    Vec2 size{1}; ///< half its width and height, at a distance of 1; overhead, the height runs along Z
    Color color = colors::white;
    float intensity = 8;

    bool operator==(const SoftBox&) const = default;
};

/// What lies all around, at any distance: the background, and what paint and chrome reflect.
struct Sky {
    static constexpr size_t mostSoftBoxes = 6;

    Color zenith;
    Color horizon; ///< also the colour of the fog
    Color ground;  ///< in reflections only
    Color glow;    ///< around the sun, and along the horizon below it
    float brightness = 1;
    float cloudCover = 0; ///< 0 to 1
    Color cloudLight;
    Color cloudShade;
    float sunDisc = 0; ///< how bright the sun or the moon itself is
    float stars = 0;   ///< 0 to 1
    float skyline = 0; ///< how high distant roofs stand in reflections, as a sine; they give paint its horizon
    std::vector<SoftBox> softBoxes;

    bool operator==(const Sky&) const = default;
};

struct Sun {
    Vec3 direction = axis::up; ///< towards it
    Color color = colors::white;
    float intensity = 1;
    float shadowStrength = 1;

    bool operator==(const Sun&) const = default;
};

/// The light that comes from everywhere, on surfaces that face up, sideways and down.
struct Ambient {
    Color sky;
    Color equator;
    Color ground;
    float intensity = 1;

    bool operator==(const Ambient&) const = default;
};

/// All the light of a place and a time of day. Start from one of the presets.
struct Atmosphere {
    Sky sky;
    Sun sun;
    Ambient ambient;
    float fogDistance = infinity; ///< metres at which the haze hides half
    float exposure = 1;
    float night = 0; ///< 0 to 1: how far what emits only at night is lit

    static Atmosphere GoldenHour();
    static Atmosphere Sunrise();
    static Atmosphere Night();
    /// A dark room with long soft boxes, for a car that stands along Z.
    static Atmosphere Studio();

    bool operator==(const Atmosphere&) const = default;
};

} // namespace engine
