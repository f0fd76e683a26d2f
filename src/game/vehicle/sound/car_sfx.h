#pragma once

#include "game/vehicle/sound/vehicle_sfx.h"

namespace game {

class CarController;

/// Adds the sounds around an engine: starter, backfire, turbo, nitro and wind. The engine itself is
/// `EngineSoundBridge`'s.
class CarSFX : public VehicleSFX {
public:
    void Init() override;

    VehicleSoundsDB::CarSettings carSettings;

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
