/*
 * Plays the sounds around a car's engine from its controller's state. The template hands over both
 * sets of settings, then `Init` adds the sources and subscribes the loops to `UpdateAction` and
 * the one-shots to the car's events. A handler is subscribed only if its own source exists, so it
 * uses that source without a check.
 */
#include "game/vehicle/sound/car_sfx.h"

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/core/registry/db.h"
#include "game/vehicle/controller/car_controller.h"

namespace game {
namespace {

constexpr float blowOffThreshold = 0.2f; ///< of spool and of throttle

const Template registration("SFX/VehicleSFX", [](Node& node) {
    CarSFX& sfx = node.AddComponent<CarSFX>();
    sfx.settings = DB::Get<VehicleSoundsDB>().vehicleSFX;
    sfx.carSettings = DB::Get<VehicleSoundsDB>().carSFX;
});

} // namespace

void CarSFX::Init() {
    // The base goes first, because it finds `vehicle` and adds `otherEffectsSource`, both needed
    // below.
    VehicleSFX::Init();
    car = vehicle.As<CarController>();
    if (!car) {
        LogError("[{0}] CarSFX without CarController in parent", GetNode().name);
        return SetEnabled(false);
    }
    startAndStopEngineSource = AddSource(settings.startAndStopEngineSource);
    turboSource = AddSource(carSettings.turboSource);
    boostSource = AddSource(carSettings.boostSource);
    speedWindSource = AddSource(carSettings.speedWindSource);

    // The player may fit a turbo or a bottle later, so these listen always and stay silent without them.
    if (turboSource)
        UpdateAction.Subscribe(Bind(this, &CarSFX::UpdateTurbo));
    if (boostSource)
        UpdateAction.Subscribe(Bind(this, &CarSFX::UpdateBoost));
    if (speedWindSource)
        UpdateAction.Subscribe(Bind(this, &CarSFX::UpdateWind));

    if (otherEffectsSource)
        car->BackFireAction.Subscribe(Bind(this, &CarSFX::PlayBackFire));
    if (startAndStopEngineSource) {
        car->OnStartEngineAction.Subscribe(Bind(this, [this] {
            if (carSettings.startEngineClip)
                startAndStopEngineSource->PlayOneShot(carSettings.startEngineClip);
        }));
        car->OnStopEngineAction.Subscribe(Bind(this, [this] {
            if (carSettings.stopEngineClip)
                startAndStopEngineSource->PlayOneShot(carSettings.stopEngineClip);
        }));
    }
}

void CarSFX::PlayBackFire() {
    if (!carSettings.backFireClips.empty())
        otherEffectsSource->PlayOneShot(Random::Shared().Pick(carSettings.backFireClips));
}

void CarSFX::UpdateTurbo() {
    // Silences the loop instead of merely returning, so one that was playing stops when the turbo
    // goes.
    if (!car->engine.enableTurbo)
        return SetLoop(*turboSource, 0, 1);
    const float spool = std::max(car->CurrentTurbo(), 0.0f);
    // A spool of 0.5 with a top volume of 0.8 plays at 0.4, with the pitch midway between its two
    // limits.
    SetLoop(*turboSource, spool * carSettings.maxTurboVolume,
            Lerp(carSettings.minTurboPith, carSettings.maxTurboPith, spool));

    const bool throttleShut = car->CurrentAcceleration() < blowOffThreshold || car->InChangeGear();
    // Unscaled time keeps the gap the same length when game time is slowed. The moment is noted
    // even if there is no clip to play.
    if (spool > blowOffThreshold && throttleShut &&
        Time::UnscaledNow() - lastBlowOffTime > carSettings.minTimeBetweenBlowOffSounds) {
        lastBlowOffTime = Time::UnscaledNow();
        if (otherEffectsSource && carSettings.turboBlowOffClip)
            otherEffectsSource->PlayOneShot(carSettings.turboBlowOffClip, carSettings.maxBlowOffVolume * spool);
    }
}

void CarSFX::UpdateBoost() {
    SetLoop(*boostSource, car->nitro.enableBoost && car->InBoost() ? 1 : 0, 1);
}

void CarSFX::UpdateWind() {
    // Only the player's own car makes wind. The range must not be empty, since its width is what
    // the speed is divided by: from 20 to 60, a speed of 40 gives 0.5.
    const float wind =
        car->IsPlayerVehicle() && carSettings.windSoundMaxSpeed > carSettings.windSoundStartSpeed
            ? InverseLerp(carSettings.windSoundStartSpeed, carSettings.windSoundMaxSpeed, car->CurrentSpeed())
            : 0;
    SetLoop(*speedWindSource, wind, Lerp(carSettings.windSoundStartPitch, carSettings.windSoundMaxPitch, wind));
}

} // namespace game
