#pragma once

#include "engine/math/color.h"

#include <string>

namespace engine {

class Fields;

/// How a surface answers light. Every look multiplies its colour by its texture and by the vertex colours.
enum class Look {
    Matte,    ///< reflects nothing and is the quickest to draw: for streets, buildings and plants
    Plain,    ///< as glossy and as metallic as its numbers say: rubber, vinyl, floors, brushed metal
    CarPaint, ///< a base coat under a mirror-smooth clear coat
    Candy,    ///< car paint with sparkling flakes
    Detailed, ///< car paint whose texture is a pattern in the base coat
    Chrome,   ///< a mirror tinted by the colour
    Glass,    ///< reflects, and hides as much of what is behind it as the colour's alpha says
    Emissive, ///< glossy, and gives off its emission: lamp lenses, neon tubes
    Unlit,    ///< its colour as it is, whatever the light
};

/// How a surface joins what is behind it.
enum class Blend {
    Opaque,
    Cutout, ///< has holes where alpha is below a half: leaves, fences, spokes
    Alpha,
    Additive,
    Multiply,
};

/// A material as a model file describes it.
struct MaterialData {
    std::string name;
    Look look = Look::Plain;
    Color color = colors::white;
    std::string texture;         ///< an address, or empty
    float metallic = 0;          ///< 0 to 1
    float smoothness = 0.5f;     ///< 0 to 1; for paint, of the base coat
    Blend blend = Blend::Opaque; ///< `Look::Glass` always blends
    /// Light given off, by any look: this colour, times the strength, times the emission map if there is one.
    Color emission = colors::black;
    float emissionStrength = 1;
    std::string emissionMap;       ///< an address, or empty; laid out as the texture is
    bool emitsOnlyAtNight = false; ///< for windows and street lamps
    bool doubleSided = false;
    bool decal = false; ///< lies on another surface, and is drawn over it without flicker

    void Describe(Fields& fields);
    bool operator==(const MaterialData&) const = default;
};

} // namespace engine
