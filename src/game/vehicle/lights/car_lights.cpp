#include "game/vehicle/lights/car_lights.h"

namespace game {

void CarLights::ActiveEmergencyFlares(bool on) {
    Switch({}, VehicleLightType::EMERGENCY_LIGHT_RED, on);
    Switch({}, VehicleLightType::EMERGENCY_LIGHT_ORANGE, on);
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

void CarLights::ActivateTailLights(bool on) {
    const Ref<HeadlightAnimationRotate> lamps = carHeadlightAnimation;
    if (!lamps || on == (lamps->isOpened || lamps->IsPlayingForward()))
        return;
    on ? lamps->Open() : lamps->Close();
}

void CarLights::DisableAllLights() {
    ActiveBrakeFlares(false);
    ActiveEmergencyFlares(false);
    BackRedLightsActivate(false);
    ActiveHeadlightFlares(false);
    ActiveWhiteBackRideFlares(false);
}

void CarLights::RemoveAdditionalLight(size_t index) {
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

void CarLights::Switch(std::span<const Ref<Flare>> flares, VehicleLightType type, bool on, bool bright) {
    for (const Ref<Flare>& flare : flares) {
        flare->color.a = bright ? maxIntencity : minIntencity;
        flare->GetNode().SetActive(on);
    }
    for (const Ref<VehicleAdditionalLight>& lamp : flaresAdditional)
        if (lamp->lightType == type)
            lamp->ActiveFlares(on);
}

} // namespace game
