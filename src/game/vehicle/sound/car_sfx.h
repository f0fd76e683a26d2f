#pragma once

#include "game/vehicle/sound/vehicle_sfx.h"

namespace game {

class CarController;

/// Adds the sounds around an engine: starter, backfire, turbo, nitro and wind. The engine itself is
/// `EngineSoundBridge`'s.
class CarSFX : public VehicleSFX {
public:
    void Init() override;

    float maxTurboVolume = 0.35f;
    float minTurboPith = 0.6f;
    float maxTurboPith = 1.5f;
    float maxBlowOffVolume = 0.7f;
    double minTimeBetweenBlowOffSounds = 1; ///< seconds of real time
    // Wind: m/s, and pitch over that speed
    float windSoundStartSpeed = 12;
    float windSoundMaxSpeed = 50;
    float windSoundStartPitch = 0.7f;
    float windSoundMaxPitch = 1.4f;

private:
    void PlayBackFire();
    void UpdateTurbo();
    void UpdateBoost();
    void UpdateWind();

    Ref<CarController> car;
    Ref<AudioSource> startAndStopEngineSource;
    Ref<AudioSource> turboSource;
    Ref<AudioSource> boostSource;
    Ref<AudioSource> speedWindSource;
    double lastBlowOffTime = -1;
};

} // namespace game
