/*
 * Holds the preset atmospheres as plain values. Each preset fills in the fields that set it apart
 * and leaves the rest at the defaults of the structs, so changing a default also changes the
 * presets that don't name it. Directions to the sun and the soft boxes are given as bearing and
 * elevation and pass through Towards().
 */
#include "engine/render/lighting/atmosphere.h"

namespace engine {
namespace {

/// The bearing runs clockwise from +Z.
Vec3 Towards(float bearing, float elevation) {
    // Angles are in degrees. The elevation is negated because a positive pitch tips forward
    // downwards; Towards(0, 18) thus points along +Z and 18 degrees up.
    return FromEuler({-elevation, bearing, 0}) * axis::forward;
}

} // namespace

// The sun stands 24 degrees high, and `night` stays 0, so what emits only at night is unlit.
Atmosphere Atmosphere::GoldenHour() {
    // Designated initialisers must follow the order in which the fields are declared, so a new
    // value has to go in at its field's place.
    return {.sky = {.zenith = Color::Rgb(0x2c70b4),
                    .horizon = Color::Rgb(0xf4c898),
                    .ground = Color::Rgb(0x4a3e36),
                    .glow = Color::Rgb(0xffb04c),
                    .brightness = 1.25f,
                    .cloudCover = 0.42f,
                    .cloudLight = Color::Rgb(0xffdcb0),
                    .cloudShade = Color::Rgb(0xa8a0b4),
                    .sunDisc = 30,
                    .skyline = 0.11f},
            .sun = {Towards(-55, 24), Color::Rgb(0xffd6a0), 2.1f},
            .ambient = {Color::Rgb(0xa2aec4), Color::Rgb(0xb4a49c), Color::Rgb(0x786454)},
            .fogDistance = 520};
}

// The sun is lower than at golden hour, 10 degrees against 24, and the haze closer, hiding half at
// 380 metres instead of 520. A `night` of 0.25 keeps night-time emission a quarter lit.
Atmosphere Atmosphere::Sunrise() {
    return {.sky = {.zenith = Color::Rgb(0x3a4a8e),
                    .horizon = Color::Rgb(0xe8a48c),
                    .ground = Color::Rgb(0x382e34),
                    .glow = Color::Rgb(0xff8c38),
                    .brightness = 1.1f,
                    .cloudCover = 0.5f,
                    .cloudLight = Color::Rgb(0xffb490),
                    .cloudShade = Color::Rgb(0x7c648c),
                    .sunDisc = 20,
                    .skyline = 0.09f},
            .sun = {Towards(100, 10), Color::Rgb(0xffb078), 1.7f},
            .ambient = {Color::Rgb(0x9a98bc), Color::Rgb(0x9c8690), Color::Rgb(0x5c4a4c)},
            .fogDistance = 380,
            .night = 0.25f};
}

// The sun's place is taken by a dim bluish light of intensity 0.3, whose shadows have a strength
// of 0.7. The sky's brightness is left at 1, so its darkness comes from the colours alone. The
// soft boxes number four, within Sky::mostSoftBoxes.
Atmosphere Atmosphere::Night() {
    return {.sky = {.zenith = Color::Rgb(0x0c1430),
                    .horizon = Color::Rgb(0x3a3454),
                    .ground = Color::Rgb(0x18161c),
                    .glow = Color::Rgb(0x283450),
                    .cloudCover = 0.3f,
                    .cloudLight = Color::Rgb(0x464c6c),
                    .cloudShade = Color::Rgb(0x22223c),
                    .sunDisc = 8,
                    .stars = 1,
                    .skyline = 0.12f,
                    // Street lamps and shop fronts, so that a car still gleams.
                    .softBoxes = {{Towards(70, 42), {0.5f, 0.05f}, Color::Rgb(0xffd29a), 5},
                                  {Towards(-110, 36), {0.5f, 0.05f}, Color::Rgb(0xffd29a), 4},
                                  {Towards(170, 14), {0.4f, 0.06f}, Color::Rgb(0x8cc8ff), 2},
                                  {Towards(-20, 12), {0.4f, 0.06f}, Color::Rgb(0xff9ac0), 2}}},
            .sun = {Towards(30, 38), Color::Rgb(0xa8bcff), 0.3f, 0.7f},
            .ambient = {Color::Rgb(0x5a6488), Color::Rgb(0x5a566c), Color::Rgb(0x403a40)},
            .fogDistance = 420,
            .night = 1};
}

// The side boxes sit at bearings of 90 and -90, facing the flanks of something that stands along
// Z. Their half width of 1.7 at a distance of 1 reaches about 60 degrees to either side of the
// middle, and their half height of 0.13 about 7 degrees up and down. No fog distance is given, so
// it stays infinite and there is no haze.
Atmosphere Atmosphere::Studio() {
    return {.sky = {.zenith = Color::Rgb(0x50525a),
                    .horizon = Color::Rgb(0x8c8c92),
                    .ground = Color::Rgb(0x34343a),
                    .softBoxes = {{axis::up, {0.42f, 1.5f}, colors::white, 5},
                                  {Towards(90, 20), {1.7f, 0.13f}, Color::Rgb(0xfff0dc), 6},
                                  {Towards(-90, 20), {1.7f, 0.13f}, Color::Rgb(0xe4eeff), 6},
                                  {Towards(0, 18), {0.6f, 0.14f}, colors::white, 3},
                                  {Towards(180, 18), {0.6f, 0.14f}, colors::white, 3}}},
            .sun = {Towards(-35, 58), Color::Rgb(0xfff4e6), 0.75f, 0.8f},
            .ambient = {Color::Rgb(0xbcbec4), Color::Rgb(0x9c9ca0), Color::Rgb(0x58585c)}};
}

} // namespace engine
