#include "game/vehicle/sound/car_sfx.h"

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/vehicle/controller/car_controller.h"

namespace game {
namespace {

constexpr float blowOffThreshold = 0.2f; ///< of spool and of throttle

const Template registration("SFX/VehicleSFX", [](Node& node) { node.AddComponent<CarSFX>(); });

} // namespace

void CarSFX::Init() {
    VehicleSFX::Init();
    car = vehicle.As<CarController>();
    if (!car) {
        LogError("[{0}] CarSFX without CarController in parent", GetNode().name);
        return SetEnabled(false);
    }
    startAndStopEngineSource = AddSource("Master/EngineSounds");
    turboSource = AddSource("Master/EngineSounds", Sounds().turbo);
    boostSource = AddSource("Master/EngineSounds", Sounds().boost);
    speedWindSource = AddSource("Master/VehicleSounds", Sounds().wind);

    // The player may fit a turbo or a bottle later, so these listen always and stay silent without them.
    UpdateAction.Subscribe(Bind(this, &CarSFX::UpdateTurbo));
    UpdateAction.Subscribe(Bind(this, &CarSFX::UpdateBoost));
    UpdateAction.Subscribe(Bind(this, &CarSFX::UpdateWind));

    car->BackFireAction.Subscribe(Bind(this, &CarSFX::PlayBackFire));
    car->OnStartEngineAction.Subscribe(
        Bind(this, [this] { startAndStopEngineSource->PlayOneShot(Sounds().startEngine); }));
    car->OnStopEngineAction.Subscribe(
        Bind(this, [this] { startAndStopEngineSource->PlayOneShot(Sounds().stopEngine); }));
}

void CarSFX::PlayBackFire() {
    if (!Sounds().backFires.empty())
        otherEffectsSource->PlayOneShot(Random::Shared().Pick(Sounds().backFires));
}

void CarSFX::UpdateTurbo() {
    if (!car->engine.enableTurbo)
        return SetLoop(*turboSource, 0, 1);
    const float spool = std::max(car->CurrentTurbo(), 0.0f);
    SetLoop(*turboSource, spool * maxTurboVolume, Lerp(minTurboPith, maxTurboPith, spool));

    const bool throttleShut = car->CurrentAcceleration() < blowOffThreshold || car->InChangeGear();
    if (spool > blowOffThreshold && throttleShut &&
        Time::UnscaledNow() - lastBlowOffTime > minTimeBetweenBlowOffSounds) {
        lastBlowOffTime = Time::UnscaledNow();
        otherEffectsSource->PlayOneShot(Sounds().turboBlowOff, maxBlowOffVolume * spool);
    }
}

void CarSFX::UpdateBoost() {
    SetLoop(*boostSource, car->nitro.enableBoost && car->InBoost() ? 1 : 0, 1);
}

void CarSFX::UpdateWind() {
    const float wind = car->isPlayerVehicle && windSoundMaxSpeed > windSoundStartSpeed
                           ? InverseLerp(windSoundStartSpeed, windSoundMaxSpeed, car->CurrentSpeed())
                           : 0;
    SetLoop(*speedWindSource, wind, Lerp(windSoundStartPitch, windSoundMaxPitch, wind));
}

} // namespace game
