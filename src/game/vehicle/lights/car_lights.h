#pragma once

#include "game/vehicle/lights/headlight_animation_rotate.h"
#include "game/vehicle/lights/siren.h"
#include "game/vehicle/lights/vehicle_additional_light.h"

namespace game {

/// Lights for a model that has no light groups: its flares and lamps follow `brakesActive` and a few switches.
class CarLights : public Component {
public:
    void ActiveBrakeFlares(bool on) { Switch(newBackFlares, VehicleLightType::BRAKE_LIGHT, on, brakesActive); }
    void ActiveHeadlightFlares(bool on) { Switch(newFrontFlares, VehicleLightType::FRONT_TAIL_LIGHT, on); }
    void ActiveWhiteBackRideFlares(bool on) { Switch(newBackRideFlares, VehicleLightType::REAR_WHITE_LIGHT, on); }
    void ActiveEmergencyFlares(bool on);
    void ActivateEmergencyLights() { ActiveEmergencyFlares(emergencyLigthsActive = !emergencyLigthsActive); }
    void BackRedLightsActivate(bool on);
    void BackWhiteLightsActive(bool on);
    /// Opens or shuts pop-up headlamps.
    void ActivateTailLights(bool on);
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

    void Switch(std::span<const Ref<Flare>> flares, VehicleLightType type, bool on, bool bright = false);

    bool emergencyLigthsActive = false;
};

} // namespace game
