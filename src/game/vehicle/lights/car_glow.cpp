/*
 * Copies the state of a car's light switches into a plain record and back onto a car. Parts that
 * the car lacks are read as off and skipped when applying.
 */
#include "game/vehicle/lights/car_glow.h"

#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/lights/vehicle_lights.h"
#include "game/vehicle/neon/vehicle_neon_tuner.h"

namespace game {

void CarGlow::Describe(Fields& fields) {
    fields("neon", neon);
    fields("tailLights", tailLights);
    fields("flashingLights", flashingLights);
}

CarGlow ReadGlow(const CarSettings& car) {
    CarGlow glow;
    if (car.neonTuner)
        glow.neon = car.neonTuner->isActive;
    if (car.light) {
        glow.tailLights = car.light->isActiveTailLights;
        glow.flashingLights = car.light->isActiveFlashingLights;
    }
    return glow;
}

void ApplyGlow(CarSettings& car, const CarGlow& glow) {
    // A tuner may exist without any neon fitted, and then it is left alone even if `glow.neon` is
    // set.
    if (car.neonTuner && car.neonTuner->HasNeon())
        car.neonTuner->SetActive(glow.neon);
    if (car.light) {
        car.light->ActivateTailLights(glow.tailLights);
        car.light->ActivateFlashingLights(glow.flashingLights);
    }
}

} // namespace game
