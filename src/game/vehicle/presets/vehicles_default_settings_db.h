#pragma once

#include "game/vehicle/controller/car_configs.h"

namespace game {

struct WheelsSettings {
    float wheelColliderSizeMin = 0.25f; ///< metres of radius
    float wheelColliderSizeMax = 0.43f;
    float minRimSize = -0.2f;
    float maxRimSize = 0.4f;

    /// Not clamped.
    float ColliderRadius(float rimSize) const {
        return LerpUnclamped(wheelColliderSizeMin, wheelColliderSizeMax,
                             (rimSize - minRimSize) / (maxRimSize - minRimSize));
    }

    void Describe(Fields& fields);
};

/// What all cars share.
struct VehiclesDefaultSettingsDB {
    WheelsSettings wheelsSettings;
    SteerConfig configSteer;
    // How every car's engine starts and stops by itself
    bool startEngineInAwake = false;
    float startEngineDellay = 0.5f; ///< seconds of cranking
    float delayInSecondsToAutodisableEngine = 10;
    float steerWheelMaxAngle = 270; ///< degrees that the steering wheel in the cabin turns at full lock

    SteerConfig GetSteerConfig() const { return configSteer; }

    static VehiclesDefaultSettingsDB Load();
    void Describe(Fields& fields);
};

} // namespace game
