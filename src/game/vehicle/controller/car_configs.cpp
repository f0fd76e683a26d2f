/*
 * Derives an engine's shift points from its cut-off speed and lists the fields of the four config
 * structs by name. Each Describe pairs a text key with a member by reference, so one list per
 * struct covers all that its config exchanges through Fields. The derived engine speeds are listed
 * as ordinary fields too, and they change only when SetRpmByPercentage is called, not when a
 * percentage or the cut-off is altered.
 */
#include "game/vehicle/controller/car_configs.h"

#include "engine/base/log.h"

namespace game {

// Overwrites three fields from cutOffRPM and the three percentages, which are shares and not whole
// percents. With the defaults, 6800 * 0.95 gives 6460 to shift up, 6800 * 0.5 gives 3400 for the
// previous gear, and 6460 less 15 percent gives a target of 5491.
void EngineConfig::SetRpmByPercentage() {
    rpmToNextGear = cutOffRPM * cutOffPercentage;
    rpmToPrevGearDiff = cutOffRPM * rpmPercentageToPreviousGear;
    // The drop is taken from the shift point and not from cutOffRPM, so rpmToNextGear has to be
    // worked out first.
    targetCutOffRPM = rpmToNextGear - rpmToNextGear * rpmDropPercentageWhenCutOff;
    LogInfo("RPM to next gear: {0}", rpmToNextGear);
    LogInfo("RPM to previous gear: {0}", rpmToPrevGearDiff);
    LogInfo("RPM after gear change: {0}", targetCutOffRPM);
}

// The keys do not follow one style of capitals and are separate from the members' names, so
// renaming a member must leave its key as it is.
void EngineConfig::Describe(Fields& fields) {
    fields("name", name);
    fields("type", type);
    fields("cylinders", cylinders);
    fields("liters", liters);
    fields("fuel", fuel);
    fields("MaxMotorTorque", maxMotorTorque);
    fields("MotorTorqueFromRpmCurve", motorTorqueFromRpmCurve);
    fields("MaxRPM", maxRPM);
    fields("MinRPM", minRPM);
    fields("RPMEngineToRPMWheelsFast", rpmEngineToRPMWheelsFast);
    fields("RPMEngineToRPMWheelsSlow", rpmEngineToRPMWheelsSlow);
    fields("SpeedLimit", speedLimit);
    fields("cutOffPercentage", cutOffPercentage);
    fields("rpmPercentageToPreviousGear", rpmPercentageToPreviousGear);
    fields("rpmDropPercentageWhenCutOff", rpmDropPercentageWhenCutOff);
    fields("CutOffRPM", cutOffRPM);
    // This value and the two shift points below replace the defaults only until SetRpmByPercentage
    // is next called, which works them out anew.
    fields("TargetCutOffRPM", targetCutOffRPM);
    fields("CutOffTime", cutOffTime);
    fields("RPMToPrevGearDiff", rpmToPrevGearDiff);
    fields("RPMToNextGear", rpmToNextGear);
    fields("EnableTurbo", enableTurbo);
    fields("TurboIncreaseSpeed", turboIncreaseSpeed);
    fields("TurboDecreaseSpeed", turboDecreaseSpeed);
    fields("TurboAdditionalTorque", turboAdditionalTorque);
    fields("ProbabilityBackfire", probabilityBackfire);
}

void GearboxConfig::Describe(Fields& fields) {
    fields("ChangeUpGearTime", changeUpGearTime);
    fields("ChangeDownGearTime", changeDownGearTime);
    fields("AutomaticGearBox", automaticGearBox);
    fields("GearsRatio", gearsRatio);
    fields("MainRatio", mainRatio);
    // Reverse has its own flag and ratio, so gearsRatio starts with a forward gear.
    fields("HasRGear", hasRGear);
    fields("ReversGearRatio", reversGearRatio);
}

void NitroConfig::Describe(Fields& fields) {
    fields("nitroName", nitroName);
    fields("EnableBoost", enableBoost);
    fields("BoostAmount", boostAmount);
    fields("BoostAdditionalPower", boostAdditionalPower);
    fields("BoostRecoveryCoefficient", boostRecoveryCoefficient);
    fields("KickForwardPower", kickForwardPower);
}

void SteerConfig::Describe(Fields& fields) {
    fields("MaxSteerAngle", maxSteerAngle);
    fields("EnableSteerLimit", enableSteerLimit);
    fields("SteerLimitCurve", steerLimitCurve);
    fields("SteerChangeSpeedToVelocity", steerChangeSpeedToVelocity);
    fields("SteerChangeSpeedFromVelocity", steerChangeSpeedFromVelocity);
    fields("MaxVelocityAngleForHelp", maxVelocityAngleForHelp);
    fields("MinSpeedForHelp", minSpeedForHelp);
    fields("HelpDriftIntensity", helpDriftIntensity);
    fields("HandBrakeAngularHelpCurve", handBrakeAngularHelpCurve);
    fields("DriftResistanceCurve", driftResistanceCurve);
    fields("MaxSpeedForMaxAngularHelp", maxSpeedForMaxAngularHelp);
    fields("DriftLimitAngle", driftLimitAngle);
    fields("ABS", abs);
    fields("TCS", tcs);
}

} // namespace game
