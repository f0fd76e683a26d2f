#pragma once

#include "engine/math/math_json.h"
#include "game/core/records/vehicles/engine_kinds.h"
#include "game/prelude.h"

namespace game {

struct EngineConfig {
    // Only shown to the player
    std::string name;
    EngineType type = EngineType::V;
    int cylinders = 6;
    float liters = 5;
    EngineFuel fuel = EngineFuel::GASOLINE;

    float maxMotorTorque = 150;    ///< N m
    Curve motorTorqueFromRpmCurve; ///< the share of that, over thousands of rpm
    float maxRPM = 7000;
    float minRPM = 700;
    float rpmEngineToRPMWheelsFast = 15; ///< the rate, a second, at which it revs up under throttle
    float rpmEngineToRPMWheelsSlow = 4;  ///< and at which it follows the wheels otherwise
    float speedLimit = 0;                ///< m/s; 0 for none

    // What `SetRpmByPercentage` goes by
    float cutOffPercentage = 0.95f;
    float rpmPercentageToPreviousGear = 0.5f;
    float rpmDropPercentageWhenCutOff = 0.15f;

    float cutOffRPM = 6800;
    float targetCutOffRPM = 6400;
    float cutOffTime = 0.1f; ///< seconds
    float rpmToPrevGearDiff = 500;
    float rpmToNextGear = 0;

    bool enableTurbo = false;
    float turboIncreaseSpeed = 3;
    float turboDecreaseSpeed = 10;
    float turboAdditionalTorque = 0.2f; ///< as a share, at full spool
    float probabilityBackfire = 0.2f;

    /// Works out the shift points and the cut-off's target from `cutOffRPM`.
    void SetRpmByPercentage();
    void Describe(Fields& fields);
};

struct GearboxConfig {
    float changeUpGearTime = 0.3f; ///< seconds
    float changeDownGearTime = 0.2f;
    bool automaticGearBox = true;
    std::vector<float> gearsRatio; ///< the forward gears
    float mainRatio = 0;
    bool hasRGear = true;
    float reversGearRatio = 0;

    void Describe(Fields& fields);
};

struct NitroConfig {
    std::string nitroName;
    bool enableBoost = false;
    float boostAmount = 2;                 ///< seconds in a full bottle
    float boostAdditionalPower = 1;        ///< torque, as a share
    float boostRecoveryCoefficient = 0.3f; ///< seconds regained each second
    float kickForwardPower = 0.3f;         ///< m/s²

    void Describe(Fields& fields);
};

/// Steering and the driver's aids. Speeds are in m/s.
struct SteerConfig {
    float maxSteerAngle = 25;
    bool enableSteerLimit = true;
    Curve steerLimitCurve; ///< the share of full lock, over speed
    // Degrees a second, over the angle between the wheels and the slide
    Curve steerChangeSpeedToVelocity;
    Curve steerChangeSpeedFromVelocity;

    float maxVelocityAngleForHelp = 120;
    float minSpeedForHelp = 1.5f;
    float helpDriftIntensity = 0.8f; ///< how much of a slide is counter-steered
    // Yaw acceleration over yaw rate, in radians
    Curve handBrakeAngularHelpCurve;
    Curve driftResistanceCurve;
    float maxSpeedForMaxAngularHelp = 20;
    float driftLimitAngle = 0; ///< 0 for none

    float abs = 0; ///< 0 to 1
    float tcs = 0; ///< 0 to 1

    void Describe(Fields& fields);
};

} // namespace game
