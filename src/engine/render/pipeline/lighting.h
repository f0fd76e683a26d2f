#pragma once

#include "engine/render/lighting/atmosphere.h"
#include "engine/render/lighting/light.h"
#include "engine/render/lighting/post_effects.h"
#include "engine/render/pipeline/draw_list.h"

namespace engine {

class Camera;
class ReflectionMap;

/// All that lights one view, gathered from the scene before it is drawn.
struct Lighting {
    static constexpr size_t mostLamps = 4;

    struct Reflection {
        Bounds box;
        const ReflectionMap* map = nullptr;
    };

    /// Without shadows and reflections, which have to be drawn first.
    static Lighting For(const Camera& camera);

    bool LampsReach(const Bounds& bounds) const;
    const ReflectionMap* ReflectionAt(Vec3 point) const;

    Atmosphere atmosphere;
    std::vector<const Light*> lamps;
    const PostEffects* effects = nullptr;
    Light::Shadows shadows = Light::Shadows::Soft;
    std::optional<View> shadowView;
    std::vector<Reflection> probes; ///< smallest first
    const ReflectionMap* skyReflection = nullptr;
};

/// The block of uniforms that every shader sees, laid out as they declare it.
struct ViewUniforms {
    ViewUniforms(const View& view, const Lighting& lighting);

    Mat4 worldToClip;
    Mat4 worldToShadow;
    Vec3 eye;
    float exposure = 1;
    Vec3 toSun;
    float shadowStrength = 0;
    Vec3 sunLight;
    float shadowTexel = 0;
    Vec3 ambientSky;
    float shadowBias = 0; ///< metres along the normal
    Vec3 ambientEquator;
    float fogDensity = 0;
    Vec3 ambientGround;
    float saturation = 1;
    Vec4 fogLight;
    Vec4 gradeScale{1};
    Vec4 gradeOffset;
    Vec4 gradeBend;
    std::array<Vec4, Lighting::mostLamps> lampPlaces; ///< w is one over the range squared
    std::array<Vec4, Lighting::mostLamps> lampLights;
    std::array<Vec4, Lighting::mostLamps> lampCones; ///< a plane: 0 at the cone's edge, for directions to the lamp

private:
    void SetGrading(const PostEffects& effects);
    void SetLamp(size_t index, const Light& lamp);
};

inline Vec3 LightOf(Color color, float intensity) {
    return Vec3(color.ToLinear()) * intensity;
}

} // namespace engine
