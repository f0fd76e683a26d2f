#include "game/vehicle/controller/car_configs.h"

#include "engine/base/log.h"

namespace game {

void EngineConfig::SetRpmByPercentage() {
    rpmToNextGear = cutOffRPM * cutOffPercentage;
    rpmToPrevGearDiff = cutOffRPM * rpmPercentageToPreviousGear;
    targetCutOffRPM = rpmToNextGear - rpmToNextGear * rpmDropPercentageWhenCutOff;
    LogInfo("RPM to next gear: {0}", rpmToNextGear);
    LogInfo("RPM to previous gear: {0}", rpmToPrevGearDiff);
    LogInfo("RPM after gear change: {0}", targetCutOffRPM);
}

void EngineConfig::Describe(Fields& fields) {
    fields("name", name);
    fields("type", type);
    fields("cylinders", cylinders);
    fields("liters", liters);
    fields("fuel", fuel);
    fields("maxMotorTorque", maxMotorTorque);
    fields("motorTorqueFromRpmCurve", motorTorqueFromRpmCurve);
    fields("maxRPM", maxRPM);
    fields("minRPM", minRPM);
    fields("rpmEngineToRPMWheelsFast", rpmEngineToRPMWheelsFast);
    fields("rpmEngineToRPMWheelsSlow", rpmEngineToRPMWheelsSlow);
    fields("speedLimit", speedLimit);
    fields("cutOffPercentage", cutOffPercentage);
    fields("rpmPercentageToPreviousGear", rpmPercentageToPreviousGear);
    fields("rpmDropPercentageWhenCutOff", rpmDropPercentageWhenCutOff);
    fields("cutOffRPM", cutOffRPM);
    fields("targetCutOffRPM", targetCutOffRPM);
    fields("cutOffTime", cutOffTime);
    fields("rpmToPrevGearDiff", rpmToPrevGearDiff);
    fields("rpmToNextGear", rpmToNextGear);
    fields("enableTurbo", enableTurbo);
    fields("turboIncreaseSpeed", turboIncreaseSpeed);
    fields("turboDecreaseSpeed", turboDecreaseSpeed);
    fields("turboAdditionalTorque", turboAdditionalTorque);
    fields("probabilityBackfire", probabilityBackfire);
}

void GearboxConfig::Describe(Fields& fields) {
    fields("changeUpGearTime", changeUpGearTime);
    fields("changeDownGearTime", changeDownGearTime);
    fields("automaticGearBox", automaticGearBox);
    fields("gearsRatio", gearsRatio);
    fields("mainRatio", mainRatio);
    fields("hasRGear", hasRGear);
    fields("reversGearRatio", reversGearRatio);
}

void NitroConfig::Describe(Fields& fields) {
    fields("nitroName", nitroName);
    fields("enableBoost", enableBoost);
    fields("boostAmount", boostAmount);
    fields("boostAdditionalPower", boostAdditionalPower);
    fields("boostRecoveryCoefficient", boostRecoveryCoefficient);
    fields("kickForwardPower", kickForwardPower);
}

void SteerConfig::Describe(Fields& fields) {
    fields("maxSteerAngle", maxSteerAngle);
    fields("enableSteerLimit", enableSteerLimit);
    fields("steerLimitCurve", steerLimitCurve);
    fields("steerChangeSpeedToVelocity", steerChangeSpeedToVelocity);
    fields("steerChangeSpeedFromVelocity", steerChangeSpeedFromVelocity);
    fields("maxVelocityAngleForHelp", maxVelocityAngleForHelp);
    fields("minSpeedForHelp", minSpeedForHelp);
    fields("helpDriftIntensity", helpDriftIntensity);
    fields("handBrakeAngularHelpCurve", handBrakeAngularHelpCurve);
    fields("driftResistanceCurve", driftResistanceCurve);
    fields("maxSpeedForMaxAngularHelp", maxSpeedForMaxAngularHelp);
    fields("driftLimitAngle", driftLimitAngle);
    fields("abs", abs);
    fields("tcs", tcs);
}

} // namespace game
