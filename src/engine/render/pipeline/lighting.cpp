/*
 * Gathers the light that falls on a camera's view and converts it to the uniforms that shaders
 * read. Lighting::For picks the atmosphere, the sun, the nearest lamps and the post effects;
 * shadows and reflections are filled in later by the caller. ViewUniforms then reads the finished
 * result, so it has to be built after those, or it leaves the shadow strength at 0.
 */
#include "engine/render/pipeline/lighting.h"

#include "engine/render/camera.h"
#include "engine/render/lighting/environment.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float shadowBiasTexels = 1.6f;

// A box around the lamp's sphere, so its corners count as reached although they lie beyond the
// range.
Bounds ReachOf(const Light& lamp) {
    return Bounds::Around(lamp.GetNode().Position(), Vec3(2 * lamp.range));
}

void GatherLights(Lighting& lighting, const Camera& camera) {
    const Light* sun = nullptr;
    for (const Light* light : Light::All()) {
        if (!camera.cullingMask.Contains(light->GetNode().GetLayer()))
            continue;
        // The strongest directional light becomes the sun, and of equals the first one found.
        // Without any, the atmosphere keeps the sun it came with.
        if (light->type == Light::Type::Directional)
            sun = !sun || light->intensity > sun->intensity ? light : sun;
        else if (light->intensity > 0 && light->range > 0 && camera.Sees(ReachOf(*light)))
            lighting.lamps.push_back(light);
    }
    if (sun) {
        lighting.atmosphere.sun = {-sun->GetNode().Forward(), sun->Tint(), sun->intensity, sun->shadowStrength};
        lighting.shadows = sun->shadows;
    }

    const Vec3 eye = camera.GetNode().Position();
    std::ranges::sort(lighting.lamps, {},
                      [&](const Light* lamp) { return LengthSquared(lamp->GetNode().Position() - eye); });
    // Being sorted by distance, the list loses its farthest lamps. The limit is also the length of
    // the uniform arrays that SetLamp fills without checking.
    lighting.lamps.resize(std::min(lighting.lamps.size(), Lighting::mostLamps));
}

} // namespace

Lighting Lighting::For(const Camera& camera) {
    Lighting lighting;
    // A camera with an atmosphere of its own takes no sun or lamps from the scene.
    if (camera.atmosphere) {
        lighting.atmosphere = *camera.atmosphere;
    } else {
        const Ref<Environment> environment = Environment::Current();
        lighting.atmosphere = environment ? environment->atmosphere : Atmosphere::GoldenHour();
        GatherLights(lighting, camera);
    }
    // The density is one over this distance, so infinity turns into exactly 0.
    if (!camera.fog)
        lighting.atmosphere.fogDistance = infinity;
    // Effects are not mixed: the one with the highest instance number wins.
    if (camera.postEffects && camera.role == Camera::Role::World && !PostEffects::All().empty())
        lighting.effects = std::ranges::max(PostEffects::All(), {}, &PostEffects::InstanceId);
    return lighting;
}

bool Lighting::LampsReach(const Bounds& bounds) const {
    return std::ranges::any_of(lamps, [&](const Light* lamp) { return ReachOf(*lamp).Intersects(bounds); });
}

const ReflectionMap* Lighting::ReflectionAt(Vec3 point) const {
    // The first box that holds the point wins, so the order of the probes decides where they
    // overlap.
    for (const auto& [box, map] : probes)
        if (box.Contains(point))
            return map;
    return skyReflection;
}

ViewUniforms::ViewUniforms(const View& view, const Lighting& lighting)
    : worldToClip(view.WorldToClip()), eye(view.position) {
    // These names bind to the fields of Atmosphere by position, so reordering its fields would
    // change their meaning here.
    const auto& [sky, sun, ambient, fogDistance, sceneExposure, night] = lighting.atmosphere;
    exposure = sceneExposure;
    toSun = Normalized(sun.direction);
    sunLight = LightOf(sun.color, sun.intensity);
    ambientSky = LightOf(ambient.sky, ambient.intensity);
    ambientEquator = LightOf(ambient.equator, ambient.intensity);
    ambientGround = LightOf(ambient.ground, ambient.intensity);
    fogLight = Vec4(LightOf(sky.horizon, sky.brightness), 0);
    fogDensity = 1 / fogDistance;

    if (const std::optional<View>& shadow = lighting.shadowView) {
        // Scales by a half and shifts by a half, which takes clip coordinates from -1 to 1 into
        // texture coordinates from 0 to 1.
        worldToShadow = Compose(Vec3(0.5f), Quat(), Vec3(0.5f)) * shadow->WorldToClip();
        shadowStrength = sun.shadowStrength;
        shadowTexel = 1.0f / shadow->size.x;
        // Turns texels into metres: a map of 2048 pixels across 72 metres has texels of 0.035,
        // which gives a bias of 0.056.
        shadowBias = shadowBiasTexels * shadowTexel * 2 * shadow->lens.orthographicSize;
    }
    if (lighting.effects)
        SetGrading(*lighting.effects);
    for (size_t i = 0; i < lighting.lamps.size(); ++i)
        SetLamp(i, *lighting.lamps[i]);
}

void ViewUniforms::SetGrading(const PostEffects& effects) {
    if (const auto& adjust = effects.colorAdjustments; adjust && adjust->active) {
        exposure *= std::exp2(adjust->exposure);
        saturation = adjust->saturation;
        gradeScale = adjust->filter.Channels() * adjust->contrast;
        // Keeps middle grey in place: a contrast of 1.2 gives an offset of -0.1, and 0.5 * 1.2 -
        // 0.1 is 0.5 again.
        gradeOffset = Vec4(0.5f - 0.5f * adjust->contrast);
    }
    if (const auto& tones = effects.liftGammaGain; tones && tones->active) {
        // Black moves to the lift and white to the gain. This is applied on top of the contrast,
        // so the offset from above has to be scaled too.
        const Vec4 range(tones->gain - tones->lift, 1);
        gradeScale *= range;
        gradeOffset = gradeOffset * range + Vec4(tones->lift, 0);
        // A parabola that agrees with the power curve at black, middle grey and white.
        gradeBend = Vec4(4.0f * glm::pow(Vec3(0.5f), 1.0f / tones->gamma) - 2.0f, 0);
    }
}

// For a spot the plane gives 0 at the cone's edge and 2 along its axis, whatever the angle. Other
// lamps get a plane that is 1 in every direction. The lower limit on the angle keeps 1 - edge
// above zero, and so the steepness finite.
void ViewUniforms::SetLamp(size_t index, const Light& lamp) {
    const float edge = std::cos(Radians(Clamp(lamp.spotAngle, 1, 179) / 2));
    const float steepness = 2 / (1 - edge);
    lampPlaces[index] = {lamp.GetNode().Position(), 1 / (lamp.range * lamp.range)};
    lampLights[index] = {LightOf(lamp.Tint(), lamp.intensity), 0};
    lampCones[index] =
        lamp.type == Light::Type::Spot ? Vec4(-lamp.GetNode().Forward(), -edge) * steepness : Vec4(0, 0, 0, 1);
}

} // namespace engine
