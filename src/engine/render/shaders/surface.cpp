/*
 * Shades surfaces of all kinds from one source, with feature macros choosing what each variant
 * does. The vertex stage places the mesh and works out haze, ambient light and the position in the
 * shadow map; matte surfaces without shadows or lamps are lit there completely. The fragment stage
 * finds the texel and its alpha, drops cut out pixels, adds the light still due, and applies fog,
 * tone curve and grade itself. Colour leaves it already multiplied by alpha.
 */
#include "engine/render/shaders/shader_library.h"

namespace engine::shaders {
namespace {

// `VARYING` must be defined before this piece, as out or in, so that both stages declare the same
// variables from one text. `Reflective` is a sum of macros that are 0 or 1, so it is nonzero as
// soon as one of them is on.
constexpr std::string_view interface = R"(
#define Reflective (Glossy + Coat + Glass)

uniform vec4 uColor;
uniform vec4 uTiling;
uniform vec3 uEmission;
uniform vec3 uSecondColor;
uniform float uMetallic;
uniform float uShininess;
uniform float uDetail;
uniform float uOutline;
uniform float uCover; // 0 for a blend that only adds light

VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING float vHaze;
VARYING vec3 vAmbient;
VARYING vec3 vSun;
VARYING vec3 vNormal;
VARYING vec3 vPosition;
VARYING vec3 vLocal;
VARYING vec3 vShadow;
VARYING float vOpenness;
)";

// Each column of `aRows` is a row of the world matrix, with the translation in w, so the vector
// stands on the left. Normals use the cofactors, which stay right under uneven scale without an
// inverse: doubling x turns (1, 1, 0) into the direction (1, 2, 0). The sign of the determinant
// turns them back outwards when the matrix mirrors. `invariant` lets variants agree exactly on
// depth. Unlit colours skip the tone curve, so they are encoded as sRGB here: 0.5 becomes about
// 0.74. For `Projected`, the normal carries the coordinates of the projection.
constexpr std::string_view vertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat3x4 aRows;
layout(location = 7) in vec4 aTint;

invariant gl_Position;

vec3 WorldNormal() {
    vec3 x = aRows[0].xyz, y = aRows[1].xyz, z = aRows[2].xyz;
    mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
    return normalize(aNormal * cofactors * sign(dot(x, cofactors[0])));
}

void main() {
    vec3 normal = WorldNormal();
    vec3 position = vec4(aPosition, 1.0) * aRows;
    if (uOutline > 0.0)
        position += normal * uOutline;
    gl_Position = worldToClip * vec4(position, 1.0);

    vColor = aColor * aTint * uColor;
    vUv = aUv * uTiling.xy + uTiling.zw;
    vHaze = gl_Position.w * fogDensity;
    vPosition = position;
    vNormal = normal;
    vLocal = aPosition * (260.0 * uTiling.x);
    vShadow = (worldToShadow * vec4(position + normal * shadowBias, 1.0)).xyz;
    vAmbient = mix(ambientEquator, normal.y > 0.0 ? ambientSky : ambientGround, abs(normal.y));
    vOpenness = Blended == 1 && Glass == 0 ? 1.0 : sqrt(max(aColor.r, max(aColor.g, aColor.b)));

#if Matte
    // Light passes through leaves and awnings.
    float facing = dot(normal, toSun);
    vSun = sunLight * (TwoSided == 1 ? 0.25 + 0.6 * abs(facing) : max(facing, 0.0));
#if !Shadows && !Lamps
    vColor.rgb *= vAmbient + vSun;
#endif
#elif Unlit
    vColor.rgb = mix(vColor.rgb * 12.92, 1.055 * pow(vColor.rgb, vec3(1.0 / 2.4)) - 0.055, step(0.0031, vColor.rgb));
#if Projected
    vNormal = aNormal;
    vUv = aUv;
#endif
#endif
}
)";

// Shadows fade out over the last fourteenth of the map, so its border shows no hard line. A lamp's
// w is one over its squared reach, so 0.01 reaches 10 units; this must be measured before `toLamp`
// is normalised. `Highlight` at shininess 80 peaks at 11 and is down to a quarter when alignment
// drops by 0.0125. The normal is flipped for back faces before anything reads it. What the
// reflection takes in `fresnel`, the body gives up, except on glossy surfaces, where `uMetallic`
// dims it. Flakes fade once a pixel spans several cells, as they would flicker.
constexpr std::string_view lighting = R"(
uniform sampler2D uMain;
uniform sampler2D uSecond;
uniform sampler2D uSharp;
uniform sampler2D uRough;
uniform highp sampler2DShadow uShadow;

float Sunlit() {
#if Shadows
#if SoftShadows
    vec3 along = vec3(0.9, 0.4, 0.0) * shadowTexel;
    vec3 across = vec3(-0.4, 0.9, 0.0) * shadowTexel;
    float lit = 0.25 * (texture(uShadow, vShadow + along) + texture(uShadow, vShadow - along) +
                        texture(uShadow, vShadow + across) + texture(uShadow, vShadow - across));
#else
    float lit = texture(uShadow, vShadow);
#endif
    vec3 outwards = abs(vShadow - 0.5);
    float within = clamp((0.5 - max(outwards.x, max(outwards.y, outwards.z))) * 14.0, 0.0, 1.0);
    return mix(1.0, lit, within * shadowStrength);
#else
    return 1.0;
#endif
}

vec3 LampLight(vec3 normal) {
    vec3 sum = vec3(0.0);
#if Lamps
    for (int i = 0; i < 4; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - vPosition;
        float nearness = max(1.0 - dot(toLamp, toLamp) * lampPlaces[i].w, 0.0);
        toLamp = normalize(toLamp);
        float cone = clamp(dot(toLamp, lampCones[i].xyz) + lampCones[i].w, 0.0, 1.0);
        sum += lampLights[i].rgb * (nearness * nearness * cone * max(dot(normal, toLamp), 0.0));
    }
#endif
    return sum;
}

// The sun's image in a surface: a peak with a long tail, which grows brighter as it narrows.
float Highlight(float alignment, float shininess) {
    float spread = 1.0 + shininess * max(1.0 - alignment, 0.0);
    return (1.0 + shininess * 0.125) / (spread * spread);
}

vec3 Scatter(vec3 cell) {
    cell = fract(cell * vec3(0.1031, 0.1030, 0.0973));
    cell += dot(cell, cell.yxz + 33.33);
    return fract((cell.xxy + cell.yxx) * cell.zyx) - 0.5;
}

struct Shading {
    vec3 body;       // light from the surface itself
    vec3 reflection; // light mirrored by its top
    float mirrored;  // the share of the view that the reflection takes
};

Shading Shade(vec3 albedo) {
    vec3 normal = normalize(vNormal);
#if TwoSided
    normal = gl_FrontFacing ? normal : -normal;
#endif
    vec3 toEye = normalize(eye - vPosition);
    vec3 halfway = normalize(toEye + toSun);
    float facing = clamp(dot(normal, toEye), 0.0, 1.0);
    float grazing = (1.0 - facing) * (1.0 - facing);
    float alignment = dot(normal, halfway);
    vec2 mirror = ToSquare(reflect(-toEye, normal));
    vec3 sun = sunLight * (max(dot(normal, toSun), 0.0) * Sunlit());
    vec3 diffuse = albedo * (vAmbient + sun + LampLight(normal));

#if Glossy
    float gloss = uShininess / (uShininess + 60.0);
    float fresnel = 0.04 + 0.7 * gloss * grazing * grazing * (1.0 - facing);
    vec3 tint = mix(vec3(fresnel * vOpenness), albedo + (vOpenness - albedo) * fresnel, uMetallic);
    vec3 around = Expand(texture(uRough, mirror)) + sun * Highlight(alignment, uShininess);
    return Shading(diffuse * (1.0 - 0.92 * uMetallic), around * tint, fresnel);
#else
    float fresnel = (Glass == 1 ? 0.09 : 0.05) + 0.75 * grazing * grazing;
    vec3 reflection = (Expand(texture(uSharp, mirror)) + sun * Highlight(alignment, 5000.0)) * (fresnel * vOpenness);
#if Coat
    // Metal in the base coat gathers the light around the mirror direction, and darkens where the panel turns away.
    vec3 around = Expand(texture(uRough, mirror));
    vec3 sheen = around * 0.35 + dot(around, vec3(0.2)) + sun * Highlight(alignment, min(uShininess, 60.0)) * 0.45;
    vec3 pearl = albedo * mix(vec3(1.0), uSecondColor, 0.6) + 0.02 * uSecondColor * vOpenness;
#if Flakes
    vec3 tilt = Scatter(floor(vLocal));
    float resolved = clamp(1.6 - 0.45 * length(fwidth(vLocal)), 0.0, 1.0) * uDetail;
    float glint = Highlight(dot(normalize(normal + tilt * 0.7), halfway), 220.0);
    sheen *= max(1.0 + tilt.x * resolved, 0.0);
    diffuse += (albedo + 0.1) * uSecondColor * sun * (glint * 0.07 * resolved);
#endif
    diffuse = diffuse * (0.8 - uMetallic * (0.68 - 0.25 * facing)) + pearl * sheen * (0.05 + 0.5 * uMetallic);
#endif
    return Shading(diffuse * (1.0 - fresnel), reflection, fresnel);
#endif
}
)";

// The discard comes before the `DepthOnly` exit, so cutouts keep their holes in depth as well.
// Haze of 1 gives a clarity of a half. Blended unlit surfaces fade with it instead of turning to
// the colour of the fog. With `uCover` at 0, colour is written but alpha is 0. Glass raises its
// alpha by the larger of the mirrored share and the brightest channel: alpha 0.2 with a channel of
// 0.5 becomes 0.6, so strong reflections hide what lies behind. Where the vertex stage has already
// lit the surface, albedo is simply added.
constexpr std::string_view fragment = R"(
out vec4 result;

vec4 Texel() {
#if Projected
    vec4 texel = Textured == 1 ? textureProj(uMain, vNormal) : vec4(1.0);
    return vec4(texel.rgb, texel.a * (1.0 - vUv.x * vUv.x));
#elif Textured && Pattern
    vec4 texel = texture(uMain, vUv);
    return vec4(max(mix(vec3(1.0), texel.rgb, texel.a * uDetail), 0.0), 1.0);
#elif Textured
    return texture(uMain, vUv);
#else
    return vec4(1.0);
#endif
}

void main() {
    vec4 texel = Texel();
    float alpha = texel.a * vColor.a;
#if Cutout
    if (alpha < 0.5)
        discard;
#endif
    alpha = Blended == 1 ? alpha : 1.0;
    float clarity = 1.0 / (1.0 + vHaze * vHaze);

#if DepthOnly
    result = vec4(1.0);
#elif Unlit
    alpha *= Blended == 1 ? clarity : 1.0;
    result = vec4(texel.rgb * vColor.rgb + uEmission, uCover) * alpha;
#else
    vec3 albedo = Textured == 1 ? ToLinear(texel.rgb) * vColor.rgb : vColor.rgb;
    vec3 light = EmissionMap == 1 ? uEmission * ToLinear(texture(uSecond, vUv).rgb) : uEmission;
#if Reflective
    Shading shading = Shade(albedo);
    light += shading.body + (Glass == 1 ? vec3(0.0) : shading.reflection);
#elif Shadows || Lamps
    light += albedo * (vAmbient + vSun * Sunlit() + LampLight(normalize(vNormal)));
#else
    light += albedo;
#endif

#if Glass
    // The reflection lies on the pane at full strength, however clear the pane is.
    vec3 pane = ToneMap(mix(fogLight.rgb * alpha, light * alpha + shading.reflection, clarity));
    alpha += (1.0 - alpha) * max(shading.mirrored, max(pane.r, max(pane.g, pane.b)));
    result = vec4(Grade(pane), alpha);
#else
    result = vec4(Grade(ToneMap(mix(fogLight.rgb, light, clarity))), uCover) * alpha;
#endif
#endif
}
)";

} // namespace

const ShaderSource& Surface() {
    // The define leads each stage because `interface` expands it. `lighting` calls `ToSquare` and
    // `Expand`, and `fragment` calls `Shade` and the tone curve, so each follows what it uses.
    static const ShaderSource source{
        {"#define VARYING out\n", interface, vertex},
        {"#define VARYING in\n", interface, toneMapping, surroundings, lighting, fragment}};
    return source;
}

} // namespace engine::shaders
