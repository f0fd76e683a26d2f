/*
 * Gives the light on this node the shadow kind of the stored quality, once on enabling and again
 * at each change signal until it is disabled.
 */
#include "game/world/graphics/direction_light_settings.h"

#include "engine/scene/node.h"
#include "game/core/signals.h"
#include "game/world/graphics/graphics_quality_manager.h"

namespace game {

void DirectionLightSettings::GetReflectionProbe() {
    light = GetNode().GetComponent<Light>();
}

void DirectionLightSettings::OnEnable() {
    // A light set beforehand is kept; the node is searched only without one.
    if (!light)
        GetReflectionProbe();
    ApplyShadows();
    Signals::General.OnGraphicsSettingsChanged.Subscribe(Bind(this, &DirectionLightSettings::ApplyShadows));
}

void DirectionLightSettings::OnDisable() {
    Signals::General.OnGraphicsSettingsChanged.Unsubscribe(Bind(this, &DirectionLightSettings::ApplyShadows));
}

void DirectionLightSettings::ApplyShadows() {
    ShadowQualitySettings::ApplyToLight(light);
}

} // namespace game
