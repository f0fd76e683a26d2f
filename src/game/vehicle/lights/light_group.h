#pragma once

#include "game/vehicle/lights/animation_sequence_controller_async.h"
#include "game/vehicle/lights/headlight_animation_rotate.h"
#include "game/vehicle/lights/vehicle_additional_light.h"

namespace game {

/// All that is switched together for one kind of light.
class LightGroup : public Object {
public:
    explicit LightGroup(VehicleLightType type) : type(type) {}

    /// Lamps that have to open first light up only then, and go dark at once.
    void SetActiveGroup(bool on) {
        isActive = on;
        Switch(on || forceActivation, switching.Begin());
    }
    void ApplyChangesBasedOnState(bool on);
    void SetGameAdditionalLightsActivate(bool on);

    const VehicleLightType type;
    bool isActive = false;        ///< as last asked for
    bool forceActivation = false; ///< every switch turns it on

    std::vector<Ref<Node>> lightObjects;
    std::vector<Ref<Drawable>> flares;
    Ref<Drawable> projector;
    Ref<HeadlightAnimationRotate> animation;
    Ref<AnimationSequenceControllerAsync> legacyAnimationController;
    std::vector<Ref<VehicleAdditionalLight>> additionalLights;

private:
    Task<> Switch(bool on, CancellationToken token);

    LatestRequest switching;
};

} // namespace game
