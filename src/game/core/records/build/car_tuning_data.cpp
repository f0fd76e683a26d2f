#include "game/core/records/build/car_tuning_data.h"

namespace game {

std::shared_ptr<CarTuningData> CarTuningData::Clone() const {
    return FromJson<std::shared_ptr<CarTuningData>>(ToJson(*this, {.writeNulls = true}));
}

float CarTuningData::GetSuspensionParameter(SuspensionSettings setting) const {
    using enum SuspensionSettings;
    const WheelsSettingsData& wheels = wheelsSettingsData;
    const SuspensionSettingsData& suspension = suspensionSettingsData;
    switch (setting) {
    case CAMBER:
    case CAMBER_FRONT: return wheels.cambFront;
    case CAMBER_BACK: return wheels.cambBack;
    case WHEEL_WIDTH:
    case WHEEL_WIDTH_FRONT: return wheels.rimsWidthFront;
    case WHEEL_WIDTH_BACK: return wheels.rimsWidthBack;
    case WHEEL_RADIUS:
    case WHEEL_RADIUS_FRONT: return wheels.rimsSize;
    case WHEEL_RADIUS_BACK: return wheels.rimsSizeB;
    case WHEELBASE_WIDTH_FRONT: return suspension.wbFront;
    case WHEELBASE_WIDTH_BACK: return suspension.wbBack;
    case WHEELBASE_LENGHT_FRONT: return suspension.wbLengthFront;
    case WHEELBASE_LENGHT_BACK: return suspension.wbLengthBack;
    case WHEELBASE_HEIGHT_FRONT: return suspension.wbHeightFront;
    case WHEELBASE_HEIGHT_BACK: return suspension.wbHeightBack;
    case FRONT_SUSPENSION_LIFT_UP_LIMIT: return suspension.lftFrontUp;
    case FRONT_SUSPENSION_LIFT_DOWN_LIMIT: return suspension.lftFrontDown;
    case FRONT_SUSPENSION_LIFT_SPEED: return suspension.fSusSpd;
    case BACK_SUSPENSION_LIFT_SPEED: return suspension.bSusSpd;
    case SPRING_STIFFNESS: return suspension.srngStfns;
    case SUSPENSION_DISTANCE_FRONT: return suspension.suspDistF;
    case SUSPENSION_DISTANCE_BACK: return suspension.suspDistB;
    case SUSPENSION_SPRING_FRONT: return suspension.suspSpringF;
    case SUSPENSION_SPRING_BACK: return suspension.suspSpringB;
    case SUSPENSION_DAMPER_FRONT: return suspension.suspDampF;
    case SUSPENSION_DAMPER_BACK: return suspension.suspDampB;
    case MAX_STEER_ANGLE: return static_cast<float>(suspension.steerAng);
    case ADAPTIVE_CAMBER: return static_cast<float>(suspension.fwAdaptiveCamber);
    case DRIVE_POWER: return static_cast<float>(power);
    case DRIFT_MODE: return drift ? 1 : 0;
    case MAX_SPEED: return maxSpeed;
    case CAR_WEIGHT: return carWeight;
    case CENTER_OF_MASS: return centerOfMassZLocalCoordinate;
    default: throw Error("Switch statement for {0} Value is not implemented.", EnumName(setting));
    }
}

void CarTuningData::Describe(Fields& fields) {
    fields("paintParams", paintParams);
    fields("enginePreset", enginePreset);
    fields("gearboxPreset", gearboxPreset);
    fields("nitroPreset", nitroPreset);
    fields("wheelDrive", wheelDrive);
    fields("suspensionSettingsData", suspensionSettingsData);
    fields("wheelsSettingsData", wheelsSettingsData);
    fields("customRims", customRims);
    fields("visualDetails", visualDetails);
    fields("maxSpeed", maxSpeed);
    fields("carWeight", carWeight);
    fields("centerOfMassZLocalCoordinate", centerOfMassZLocalCoordinate);
    fields("soundEngine", soundEngine);
    fields("soundHorn", soundHorn);
    fields("drift", drift);
    fields("power", power);
    fields("neon", neon);
    fields("neonIntDuration", neonIntDuration);
    fields("neonColorDuration", neonColorDuration);
    fields("neonColors", neonColors);
    fields("frontLightColor", frontLightColor);
    fields("disableDefaultLights", disableDefaultLights);
    fields("lightPoses", lightPoses);
    fields("accessoryDynamicPoses", accessoryDynamicPoses);
    fields("cutOperations", cutOperations);
    fields("isHidden", isHidden);
    fields("minPrice", minPrice);
    fields("creator", creator);
    fields("licensePlates", licensePlates);
    fields("accessoryGroups", accessoryGroups);
    fields("decalsGroups", decalsGroups);
}

} // namespace game
