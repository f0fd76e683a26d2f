#pragma once

#include "game/vehicle/lights/animation_sequence_controller_async.h"
#include "game/vehicle/lights/headlight_animation_rotate.h"
#include "game/vehicle/lights/vehicle_additional_light.h"

namespace game {

/// All that is switched together for one kind of light.
class LightGroup : public Object {
public:
    explicit LightGroup(VehicleLightType type, std::vector<Ref<Node>> lightObjects = {},
                        std::vector<Ref<Drawable>> flares = {})
        : type(type), lightObjects(std::move(lightObjects)), flares(std::move(flares)) {}

    /// Lamps that have to open first light up only then, and go dark at once.
    void SetActiveGroup(bool on) {
        isActive = on;
        Switch(on || forceActivation, switching.Begin());
    }
    void ApplyChangesBasedOnState(bool on);
    void SetGameAdditionalLightsActivate(bool on);
    /// The lamps alone, once pop-up headlamps stand open or before they shut.
    void AnimationOnOpened(bool isOpened);
    /// The player's lamps of its kind, in place of those that it had.
    std::span<const Ref<VehicleAdditionalLight>>
    ReplaceAdditionalLights(std::vector<Ref<VehicleAdditionalLight>> lamps);

    /// Every switch turns it on, while the player places lamps.
    bool ForceActivation() const { return forceActivation; }
    void SetForceActivation(bool on) { forceActivation = on; }
    std::span<const Ref<Node>> LightObjects() const { return lightObjects; }
    /// Their middle places the group's projector.
    std::span<const Ref<Drawable>> Flares() const { return flares; }

    const VehicleLightType type;
    bool isActive = false; ///< as last asked for

    Ref<Drawable> projector;
    Ref<HeadlightAnimationRotate> animation;
    Ref<AnimationSequenceControllerAsync> legacyAnimationController;
    std::vector<Ref<VehicleAdditionalLight>> additionalLights;

private:
    Task<> Switch(bool on, CancellationToken token);

    std::vector<Ref<Node>> lightObjects;
    std::vector<Ref<Drawable>> flares;
    bool forceActivation = false;

    LatestRequest switching;
};

} // namespace game
