/*
 * Computes the light of the sky for any direction and uses it in two ways. `Sky` draws it as the
 * background, tone mapped and graded for the screen. `Surroundings` adds land, a skyline, light
 * boxes and perhaps a probe's pictures, and stores the still linear light squeezed into the square
 * map. `Roughen` reads a map of that form and writes a blurred one for less polished surfaces.
 */
#include "engine/render/shaders/shader_library.h"

namespace engine::shaders {
namespace {

// `low` is 1 at the horizon and falls quickly, to about 0.09 at height 0.5; directions below the
// horizon count as height 0. Clouds are noise on a flat layer overhead, and the 0.16 keeps that
// projection finite at the horizon. With a cover of 0.5, noise of 0.6 gives a thickness of 0.72.
// Cloud starts just above the horizon and hides at most 0.9 of the sky, so alpha stays at 0.1 or
// more.
constexpr std::string_view skyLight = R"(
uniform sampler2D uMain; // noise that tiles
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGlow;
uniform vec3 uCloudLight;
uniform vec3 uCloudShade;
uniform vec3 uToSun;
uniform float uCloudCover;

in vec2 vUv;
out vec4 result;

float Hash(vec3 cell) {
    cell = fract(cell * 0.1031);
    cell += dot(cell, cell.zyx + 31.32);
    return fract((cell.x + cell.y) * cell.z);
}

// Alpha is how clear of cloud that part of the sky is.
vec4 SkyLight(vec3 direction) {
    float height = max(direction.y, 0.0);
    float low = 1.0 / (1.0 + height * (3.0 + 34.0 * height));
    float offSun = 1.0 - dot(direction, uToSun);
    float wide = 1.0 / (1.0 + 5.0 * offSun);
    float tight = 1.0 / (1.0 + 160.0 * offSun);
    // The glow dies away at the horizon itself, where the sky has to meet the fog.
    float risen = min(height * 24.0, 1.0);
    vec3 glow = uGlow * ((wide * wide * (0.15 + 1.3 * low) + 1.6 * tight) * risen);
    vec3 light = mix(uZenith, uHorizon, low) + glow;
    light.b /= 1.0 + 0.45 * glow.r; // gold over blue would turn pink

    vec2 noise = texture(uMain, direction.xz / (height + 0.16) * vec2(0.11, 0.2)).rg;
    float thickness = clamp((noise.r + uCloudCover - 0.92) * 4.0, 0.0, 1.0);
    float cloud = thickness * (2.0 - thickness) * clamp(height * 7.0 - 0.15, 0.0, 0.9);
    vec3 cloudLight = mix(uCloudLight, uCloudShade, clamp(thickness * 0.55 + (noise.g - noise.r) * 5.0, 0.0, 1.0));
    return vec4(mix(light, cloudLight + glow * 0.8, cloud), 1.0 - cloud);
}
)";

constexpr std::string_view background = R"(
uniform mat3 uRays;
uniform vec3 uSunDisc;
uniform float uStars;

void main() {
    vec3 direction = normalize(uRays * vec3(vUv * 2.0 - 1.0, 1.0));
    vec4 sky = SkyLight(direction);
    vec3 beyond = uSunDisc * clamp((dot(direction, uToSun) - 0.99982) * 14000.0, 0.0, 1.0);
#if Stars
    vec3 place = direction * 150.0;
    float star = max(Hash(floor(place)) - 0.975, 0.0) * 40.0;
    beyond += uStars * star * star * max(1.0 - 2.6 * length(fract(place) - 0.5), 0.0) * min(direction.y * 5.0, 2.0);
#endif
    result = vec4(Grade(ToneMap(sky.rgb + beyond * (direction.y > 0.0 ? sky.a : 0.0))), 1.0);
}
)";

// Roof heights are hashed per sector of a seventh of a radian, and again per three sectors. The
// boxes take four vectors each, six in all, with `place` at 1 on their edges; they are added last,
// so a probe's pictures cannot cover them. Those pictures lie in three columns, one per axis, and
// two rows, the second for negative directions: straight down reads around (0.5, 0.75). `uInset`
// keeps filtering from reaching into the neighbour. Their colour is divided by alpha before the
// tone curve is undone, as the curve is not linear.
constexpr std::string_view wholeSphere = R"(
uniform sampler2D uSecond; // a probe's six pictures, side by side
uniform float uInset;
uniform vec3 uGround;
uniform float uSkyline;
uniform vec4 uBoxes[24]; // direction, right and up over their half sizes, and light

vec3 Land(vec3 light, vec3 direction) {
    float block = floor(atan(direction.x, direction.z) * 7.0);
    float roofs = uSkyline * (0.25 + Hash(vec3(block, 3.0, 7.0)) * Hash(vec3(floor(block / 3.0), 5.0, 1.0)) * 1.6);
    float lit = clamp(0.4 - 0.6 * dot(direction, uToSun), 0.0, 1.0) * (0.4 + Hash(vec3(block, 9.0, 2.0)));
    vec3 walls = uGround + (uHorizon * 0.1 + uGlow * 0.22) * lit;
    light = mix(walls, light, smoothstep(-0.008, 0.008, direction.y - roofs));
    // Dark at the horizon, a band of bright pavement, and dark again underfoot: chrome needs contrast to read as chrome.
    float band = smoothstep(0.08, 0.42, -direction.y) * (1.0 - smoothstep(0.44, 0.62, -direction.y));
    vec3 ground = uGround * (0.3 + 3.2 * band);
    return mix(ground, light, smoothstep(-0.012, 0.008, direction.y));
}

vec3 SoftBoxes(vec3 direction) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < 24; i += 4) {
        float ahead = max(dot(direction, uBoxes[i].xyz), 0.001);
        vec2 place = vec2(dot(direction, uBoxes[i + 1].xyz), dot(direction, uBoxes[i + 2].xyz)) / ahead;
        vec2 inside = 1.0 - smoothstep(0.8, 1.0, abs(place));
        light += uBoxes[i + 3].rgb * inside.x * inside.y * clamp(0.75 - 0.35 * place.y, 0.0, 1.0);
    }
    return light;
}

vec4 Photographed(vec3 direction) {
    vec3 size = abs(direction);
    int along = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    vec3 forward = vec3(equal(ivec3(along), ivec3(0, 1, 2))) * sign(direction);
    vec3 up = along == 1 ? vec3(0.0, 0.0, 1.0) : vec3(0.0, 1.0, 0.0);
    vec2 place = vec2(dot(direction, cross(up, forward)), dot(direction, up)) / size[along];
    place = clamp(place * 0.5 + 0.5, uInset, 1.0 - uInset);
    return texture(uSecond, (place + vec2(along, direction[along] < 0.0)) / vec2(3.0, 2.0));
}

void main() {
    vec3 direction = FromSquare(vUv);
    // A real sky is far brighter than a screen can show it, above all low down, and paint has to show that.
    float low = 1.0 - clamp(direction.y * 1.6, 0.0, 1.0);
    vec3 light = Land(SkyLight(direction).rgb * (1.0 + 1.5 * low * low), direction);
#if Captured
    vec4 near = Photographed(direction);
    light = mix(light, UndoToneMap(min(near.rgb / max(near.a, 0.01), 1.0)), near.a);
#endif
    result = Squeeze(light + SoftBoxes(direction));
}
)";

// The taps form a spiral in which each covers an equal area, from 0.16 to 0.99 of the radius. Near
// the poles another axis is crossed, since the cross product with a parallel one is zero. Offset
// directions need no normalising, because `ToSquare` divides by their size. Texels are expanded
// before summing so that light is averaged, not its squeezed form.
constexpr std::string_view roughen = R"(
uniform sampler2D uMain;
uniform float uSpread;

in vec2 vUv;
out vec4 result;

void main() {
    const int taps = 20;
    const float goldenAngle = 2.39996;

    vec3 direction = FromSquare(vUv);
    vec3 right = normalize(cross(direction, abs(direction.y) < 0.99 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0)));
    vec3 up = cross(direction, right);
    vec3 sum = vec3(0.0);
    for (int i = 0; i < taps; ++i) {
        float turn = float(i) * goldenAngle;
        vec3 aside = (right * cos(turn) + up * sin(turn)) * sqrt((float(i) + 0.5) / float(taps));
        sum += Expand(texture(uMain, ToSquare(direction + aside * uSpread)));
    }
    result = Squeeze(sum / float(taps));
}
)";

} // namespace

const ShaderSource& Sky() {
    static const ShaderSource source{{fullScreen}, {toneMapping, skyLight, background}};
    return source;
}

// GLSL needs names declared before use, so the order counts: `wholeSphere` comes last because it
// calls into all three pieces before it.
const ShaderSource& Surroundings() {
    static const ShaderSource source{{fullScreen}, {toneMapping, surroundings, skyLight, wholeSphere}};
    return source;
}

const ShaderSource& Roughen() {
    static const ShaderSource source{{fullScreen}, {surroundings, roughen}};
    return source;
}

} // namespace engine::shaders
