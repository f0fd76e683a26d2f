#include "game/vehicle/sound/car_sfx.h"

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/vehicle/controller/car_controller.h"

namespace game {
namespace {

constexpr float maxTurboVolume = 0.35f;
constexpr float minTurboPith = 0.6f;
constexpr float maxTurboPith = 1.5f;
constexpr float maxBlowOffVolume = 0.7f;
constexpr float blowOffThreshold = 0.2f; ///< of spool and of throttle
constexpr double minTimeBetweenBlowOffSounds = 1;
constexpr float windSoundStartSpeed = 12; ///< m/s
constexpr float windSoundMaxSpeed = 50;
constexpr float windSoundStartPitch = 0.7f;
constexpr float windSoundMaxPitch = 1.4f;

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

    car->backFireAction.Subscribe(
        Bind(this, [this] { otherEffectsSource->PlayOneShot(Random::Shared().Pick(Sounds().backFires)); }));
    car->onStartEngineAction.Subscribe(
        Bind(this, [this] { startAndStopEngineSource->PlayOneShot(Sounds().startEngine); }));
    car->onStopEngineAction.Subscribe(
        Bind(this, [this] { startAndStopEngineSource->PlayOneShot(Sounds().stopEngine); }));
}

void CarSFX::Update() {
    VehicleSFX::Update();
    UpdateTurbo();
    SetLoop(*boostSource, car->InBoost() ? 1 : 0, 1);
    const float wind =
        car->isPlayerVehicle ? InverseLerp(windSoundStartSpeed, windSoundMaxSpeed, car->CurrentSpeed()) : 0;
    SetLoop(*speedWindSource, wind, Lerp(windSoundStartPitch, windSoundMaxPitch, wind));
}

void CarSFX::UpdateTurbo() {
    const float spool = car->CurrentTurbo();
    SetLoop(*turboSource, spool * maxTurboVolume, Lerp(minTurboPith, maxTurboPith, spool));

    const bool throttleShut = car->CurrentAcceleration() < blowOffThreshold || car->InChangeGear();
    if (spool > blowOffThreshold && throttleShut &&
        Time::UnscaledNow() - lastBlowOffTime > minTimeBetweenBlowOffSounds) {
        lastBlowOffTime = Time::UnscaledNow();
        otherEffectsSource->PlayOneShot(Sounds().turboBlowOff, maxBlowOffVolume * spool);
    }
}

} // namespace game
