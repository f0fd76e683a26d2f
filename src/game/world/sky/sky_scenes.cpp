/*
 * Builds the day, night and sunrise scenes in code, as templates that differ only in their
 * atmosphere preset.
 */
#include "engine/assets/templates.h"
#include "engine/render/lighting/environment.h"
#include "game/world/graphics/direction_light_settings.h"
#include "game/world/sky/main_light.h"
#include "game/world/sky/sky_changer.h"

namespace game {
namespace {

/// A sky scene: its atmosphere, and the sun of that atmosphere as the scene's directional light.
Node::Builder Sky(Atmosphere (*preset)()) {
    // The preset is called when a scene is built and not when the templates below are constructed,
    // so it does not depend on the order of static initialisation.
    return [preset](Node& root) {
        const Atmosphere atmosphere = preset();
        root.AddComponent<Environment>(atmosphere);
        // The root lists itself as part of the sky; the sun is its child and needs no entry.
        root.AddComponent<SkyChangerSceneObjects>().sceneObjects = {root};

        Node& sun = root.AddChild("Sun");
        // The light shines away from the sun: a direction of (0, 0.6, 0.8) makes it look along (0,
        // -0.6, -0.8).
        sun.SetRotation(LookRotation(-atmosphere.sun.direction));
        Light& light = sun.AddComponent<Light>();
        light.color = atmosphere.sun.color;
        light.intensity = atmosphere.sun.intensity;
        light.shadowStrength = atmosphere.sun.shadowStrength;
        // Its correction is off by default, so the preset's light values set above remain.
        sun.AddComponent<MainLight>();
        sun.AddComponent<DirectionLightSettings>();
    };
}

const Template day("Scenes/DaySky", Sky(&Atmosphere::GoldenHour));
const Template night("Scenes/NightSky", Sky(&Atmosphere::Night));
const Template sunrise("Scenes/SunriseSky", Sky(&Atmosphere::Sunrise));

} // namespace
} // namespace game
