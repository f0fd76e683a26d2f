/*
 * Supplies two passes over a finished picture: one softens it, keeping only what exceeds a
 * threshold, and the other mixes such softened copies back in by depth and as glow.
 */
#include "engine/render/shaders/shader_library.h"

namespace engine::shaders {
namespace {

// Dividing by what the threshold leaves stretches the rest back to the full range: with 0.8, a
// value of 0.9 gives 0.5. A threshold of 0 is a plain blur, and it must stay below 1.
constexpr std::string_view blur = R"(
uniform sampler2D uMain;
uniform vec2 uStep;
uniform float uThreshold;

in vec2 vUv;
out vec4 result;

vec3 Tap(float x, float y) {
    return max(texture(uMain, vUv + vec2(x, y) * uStep).rgb - uThreshold, 0.0);
}

void main() {
    vec3 sum = Tap(-1.0, -1.0) + Tap(1.0, -1.0) + Tap(-1.0, 1.0) + Tap(1.0, 1.0);
    result = vec4(sum * 0.25 / (1.0 - uThreshold), 1.0);
}
)";

// Stored depth is turned back into distance: 0 gives the near plane and 1 the far one. Glow is
// added after the blur and scaled by the room left below white, so bright parts do not burn out.
constexpr std::string_view finish = R"(
uniform sampler2D uMain;
uniform sampler2D uSecond; // the glow
uniform sampler2D uRough;  // the picture out of focus
uniform highp sampler2D uSharp; // depth
uniform float uBloom;
uniform vec4 uFocus; // the near and far planes, and where blur starts and is full

in vec2 vUv;
out vec4 result;

void main() {
    result = texture(uMain, vUv);
#if DepthOfField
    float depth = uFocus.x * uFocus.y / (uFocus.y - texture(uSharp, vUv).r * (uFocus.y - uFocus.x));
    result.rgb = mix(result.rgb, texture(uRough, vUv).rgb, smoothstep(uFocus.z, uFocus.w, depth));
#endif
#if Bloom
    result.rgb += texture(uSecond, vUv).rgb * uBloom * (1.0 - result.rgb);
#endif
}
)";

} // namespace

const ShaderSource& Blur() {
    static const ShaderSource source{{fullScreen}, {blur}};
    return source;
}

const ShaderSource& Finish() {
    static const ShaderSource source{{fullScreen}, {finish}};
    return source;
}

} // namespace engine::shaders
