/*
 * Turns the pitch of its node into a percentage every frame and, if correction is on, blends the
 * light and the ambient colour by it. OnEnable fetches the light that Update then uses.
 */
#include "game/world/sky/main_light.h"

#include "engine/render/lighting/environment.h"
#include "engine/scene/node.h"

namespace game {

void MainLight::OnEnable() {
    light = GetNode().GetComponent<Light>();
}

void MainLight::Update() {
    const float pitch = Repeat(GetNode().EulerAngles().x, 360);
    const float clamped = Clamp(pitch, minXRotation, maxXRotation);
    // A pitch of 45 gives (45 + 10) / 110 * 100 = 50. A pitch of -5 has been wrapped to 355, is
    // clamped to 100 and so counts as 0.
    percentage = clamped <= minXRotation || clamped >= maxXRotation
                     ? 0
                     : (clamped - minXRotation) / (maxXRotation - minXRotation) * 100;
    if (!runtimeLightCorrection)
        return;

    const float sun = Clamp01(percentage * 0.01f);
    currentLightIntencity = Lerp(minIntencity, maxIntencity, sun);
    light->intensity = currentLightIntencity;
    light->temperature = Lerp(minTemperature, maxTemperature, sun);
    light->shadowStrength = sun;
    if (const Ref<Environment> environment = Environment::Current()) {
        const Color ambient = Lerp(colorNight, colorDay, sun);
        environment->atmosphere.ambient.sky = environment->atmosphere.ambient.equator =
            environment->atmosphere.ambient.ground = ambient;
    }
}

} // namespace game
