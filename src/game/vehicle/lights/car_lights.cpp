/*
 * Switches flares and lamps that are assigned to the model one by one. `Update` sets the brake
 * flares and red lamps anew from `brakesActive` every frame, so a direct call for those lasts only
 * until the next update. Headlight, reversing and emergency flares keep the state they were last
 * given. Additional lights are picked by their type, alongside the fixed lists.
 */
#include "game/vehicle/lights/car_lights.h"

namespace game {

void CarLights::ActiveBrakeFlares(bool on) {
    // Full brightness depends on `brakesActive`, not on `on`: flares shown through
    // `enabledForTest` alone get `minIntencity`.
    FlaresActive(newBackFlares, on, brakesActive);
    AdditionalFlaresActive(VehicleLightType::BRAKE_LIGHT, on);
}

void CarLights::ActiveHeadlightFlares(bool on) {
    FlaresActive(newFrontFlares, on, false);
    AdditionalFlaresActive(VehicleLightType::FRONT_TAIL_LIGHT, on);
}

void CarLights::ActiveWhiteBackRideFlares(bool on) {
    FlaresActive(newBackRideFlares, on, false);
    AdditionalFlaresActive(VehicleLightType::REAR_WHITE_LIGHT, on);
}

void CarLights::ActiveEmergencyFlares(bool on) {
    AdditionalFlaresActive(VehicleLightType::EMERGENCY_LIGHT_RED, on);
    AdditionalFlaresActive(VehicleLightType::EMERGENCY_LIGHT_ORANGE, on);
}

void CarLights::BackRedLightsActivate(bool on) {
    if (backRedLight)
        backRedLight->SetActive(on);
}

void CarLights::BackWhiteLightsActive(bool on) {
    if (backWhiteLight)
        backWhiteLight->SetActive(on);
    ActiveWhiteBackRideFlares(on);
}

void CarLights::OpenLioghtsAnimationUpdate(bool open) {
    const Ref<HeadlightAnimationRotate> lamps = carHeadlightAnimation;
    // `isOpened` turns true only at the end of the opening, so lamps on their way up are counted
    // as open as well. A second request to open is then ignored, while a request to shut still
    // gets through.
    if (!lamps || open == (lamps->isOpened || lamps->IsPlayingForward()))
        return;
    open ? lamps->Open() : lamps->Close();
}

void CarLights::DisableAllLights() {
    ActiveBrakeFlares(false);
    ActiveEmergencyFlares(false);
    BackRedLightsActivate(false);
    ActiveHeadlightFlares(false);
    ActiveWhiteBackRideFlares(false);
}

void CarLights::RemoveAdditionalLight(size_t index) {
    // The node goes first, while the list still holds the reference to it. Lights after `index`
    // move down by one, so indices kept elsewhere no longer match.
    flaresAdditional.at(index)->GetNode().Destroy();
    flaresAdditional.erase(flaresAdditional.begin() + static_cast<ptrdiff_t>(index));
}

void CarLights::Awake() {
    if (siren && siren->GetNode().IsActive())
        siren->DisableSiren();
}

void CarLights::Update() {
    ActiveBrakeFlares(brakesActive || enabledForTest);
    if (backRedBrakeLight)
        backRedBrakeLight->SetActive(brakesActive);
    BackRedLightsActivate(brakesActive);
}

void CarLights::FlaresActive(std::span<const Ref<Flare>> flares, bool active, bool setMaxIntencity) const {
    for (const Ref<Flare>& flare : flares) {
        flare->color.a = setMaxIntencity ? maxIntencity : minIntencity;
        flare->GetNode().SetActive(active);
    }
}

void CarLights::AdditionalFlaresActive(VehicleLightType type, bool active) const {
    for (const Ref<VehicleAdditionalLight>& lamp : flaresAdditional)
        if (lamp->GetLightType() == type)
            lamp->ActiveFlares(active);
}

} // namespace game
