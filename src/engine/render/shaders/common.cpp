/*
 * Holds GLSL text that several programs are joined from: the shared uniforms, the tone curve with
 * its inverse, the folding of directions into a square, and a vertex stage that covers the screen.
 * The block comes first in a program, as the tone curve reads `exposure` and the grade values from
 * it. In std140 each vec3 is followed by a float that fills its fourth slot, so members cannot be
 * reordered here alone.
 */
#include "engine/render/shaders/shader_library.h"

namespace engine::shaders {

// Mirrors `ViewUniforms`.
constexpr std::string_view viewBlock = R"(
layout(std140) uniform View {
    mat4 worldToClip;
    mat4 worldToShadow;
    vec3 eye;            float exposure;
    vec3 toSun;          float shadowStrength;
    vec3 sunLight;       float shadowTexel;
    vec3 ambientSky;     float shadowBias;
    vec3 ambientEquator; float fogDensity;
    vec3 ambientGround;  float saturation;
    vec4 fogLight;
    vec4 gradeScale;
    vec4 gradeOffset;
    vec4 gradeBend;
    vec4 lampPlaces[4];
    vec4 lampLights[4];
    vec4 lampCones[4];
};
)";

// With exposure 1, light of 1 becomes sqrt(1 / sqrt(1.62)), about 0.89. `UndoToneMap` inverts
// this, with 1.01 in place of 1 so that full white stays finite, at about 7.9. It does not undo
// `Grade`, whose bend is zero at 0 and 1 and so shifts only the middle tones.
constexpr std::string_view toneMapping = R"(
const float shoulder = 0.62;

vec3 ToLinear(vec3 color) {
    return color * (color * (color * 0.305 + 0.682) + 0.013);
}

// Linear in the shadows, and rolling off towards white. It takes no powers, which are slow without a GPU.
vec3 ToneMap(vec3 light) {
    light *= exposure;
    return sqrt(light * inversesqrt(light * light + shoulder));
}

vec3 UndoToneMap(vec3 color) {
    color *= color;
    return color * sqrt(shoulder / (1.01 - color * color)) / exposure;
}

vec3 Grade(vec3 color) {
    color += gradeBend.rgb * (color - color * color);
    return mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, saturation) * gradeScale.rgb + gradeOffset.rgb;
}
)";

// All directions are folded into one square, as onto an octahedron with the sky in the middle, because a flat
// picture is several times quicker to sample than a cube in software. Light is squeezed into bytes.
constexpr std::string_view surroundings = R"(
vec2 Fold(vec2 point) {
    return (1.0 - abs(point.yx)) * (step(0.0, point) * 2.0 - 1.0);
}

vec2 ToSquare(vec3 direction) {
    vec2 point = direction.xz / dot(abs(direction), vec3(1.0));
    return (direction.y < 0.0 ? Fold(point) : point) * 0.5 + 0.5;
}

vec3 FromSquare(vec2 uv) {
    vec2 point = uv * 2.0 - 1.0;
    float height = 1.0 - abs(point.x) - abs(point.y);
    point = height < 0.0 ? Fold(point) : point;
    return normalize(vec3(point.x, height, point.y));
}

vec4 Squeeze(vec3 light) {
    return vec4(sqrt(1.05 * light / (light + 1.5)), 1.0);
}

vec3 Expand(vec4 texel) {
    vec3 squared = texel.rgb * texel.rgb;
    return 1.5 * squared / (1.05 - squared);
}
)";

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3): one triangle that covers the screen
// without a vertex buffer. Across the visible part `vUv` runs from 0 to 1, and the depth is that
// of the far plane.
constexpr std::string_view fullScreen = R"(
out vec2 vUv;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}
)";

} // namespace engine::shaders
