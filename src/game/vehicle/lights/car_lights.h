#pragma once

#include "game/vehicle/lights/headlight_animation_rotate.h"
#include "game/vehicle/lights/siren.h"
#include "game/vehicle/lights/vehicle_additional_light.h"

namespace game {

/// Lights for a model that has no light groups: its flares and lamps follow `brakesActive` and a few switches.
class CarLights : public Component {
public:
    void ActiveBrakeFlares(bool on);
    void ActiveHeadlightFlares(bool on);
    void ActiveWhiteBackRideFlares(bool on);
    void ActiveEmergencyFlares(bool on);
    void ActivateEmergencyLights() { ActiveEmergencyFlares(emergencyLigthsActive = !emergencyLigthsActive); }
    void BackRedLightsActivate(bool on);
    void BackWhiteLightsActive(bool on);
    void ActivateTailLights(bool on) { OpenLioghtsAnimationUpdate(on); }
    /// Opens or shuts pop-up headlamps, unless they are so already or on their way.
    void OpenLioghtsAnimationUpdate(bool open);
    void DisableAllLights();
    void RemoveAdditionalLight(size_t index);

    Ref<Siren> siren;
    std::vector<Ref<Flare>> newFrontFlares, newBackFlares, newBackRideFlares;
    std::vector<Ref<VehicleAdditionalLight>> flaresAdditional;
    Ref<Node> backRedLight, backRedBrakeLight, backWhiteLight;
    Ref<HeadlightAnimationRotate> carHeadlightAnimation;
    float minIntencity = 0.3f;
    float maxIntencity = 1; ///< while braking
    bool brakesActive = false;
    bool enabledForTest = false; ///< shows the brake flares without braking

private:
    void Awake() override;
    void Update() override;

    /// Bright at `maxIntencity`, else dimmed to `minIntencity`.
    void FlaresActive(std::span<const Ref<Flare>> flares, bool active, bool setMaxIntencity) const;
    void AdditionalFlaresActive(VehicleLightType type, bool active) const;

    bool emergencyLigthsActive = false;
};

} // namespace game
