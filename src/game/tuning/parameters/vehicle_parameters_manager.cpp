/*
 * Builds the registry that ties each tunable number of a build to a getter, a setter and the value
 * it had at the start. A setter writes the build first and then the car, if there is one. Front
 * and back parameters are registered singly and then joined into groups that share the same
 * objects. Screen rows are matched to the registry by key, and the dirty check walks the whole of
 * it.
 */
#include "game/tuning/parameters/vehicle_parameters_manager.h"

#include "engine/base/log.h"
#include "engine/base/text/enum_name.h"
#include "game/core/records/vehicles/vehicle_data.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/suspension/vehicle_suspension.h"

namespace game {

const SuspensionParamSettingData* CarSettingsInShopScriptable::GetOtherSettingsBySide(VehicleSide side) const {
    if (side == VehicleSide::ALL)
        return &settings;
    // The first entry for a side wins. The result points into this row, so it holds only while the
    // row and its list stay in place.
    const auto found = std::ranges::find(otherSettings, side, [](const auto& other) { return other.settings.pos; });
    return found == otherSettings.end() ? nullptr : &found->settings;
}

// All is declared before currentVehicle and so is initialised first: InitParameters gets its copy
// of the reference before the move below empties the argument.
VehicleParametersManager::VehicleParametersManager(Ref<CarSettings> currentVehicle,
                                                   const VehicleData& currentVehicleData)
    : All(InitParameters(currentVehicle, currentVehicleData.tuning)),
      currentVehicle(std::move(currentVehicle)),
      tuning(currentVehicleData.tuning) {}

std::map<SuspensionSettings, std::shared_ptr<IVehicleParameter>>
VehicleParametersManager::InitParameters(Ref<CarSettings> vehicle, const std::shared_ptr<CarTuningData>& tuning) {
    using enum SuspensionSettings;
    // As constants these can be named even in the lambdas below that capture nothing.
    constexpr AxisPosition FRONT = AxisPosition::FRONT;
    constexpr AxisPosition BACK = AxisPosition::BACK;
    std::map<SuspensionSettings, std::shared_ptr<IVehicleParameter>> all;
    // The parameters refer to fields inside this one build object. Values assigned into it are
    // seen by the getters, but a different build object needs a new registry.
    CarTuningData& build = *tuning;
    SuspensionSettingsData& suspension = build.suspensionSettingsData;
    WheelsSettingsData& wheels = build.wheelsSettingsData;
    // Each setter writes the build, which the lambdas keep alive, then shows the change on the car if it is there.
    const auto add = [&](SuspensionSettings key, float& field, std::function<void(CarSettings&, float)> apply) {
        // The second argument is copied as the value on entry, while the getter reads the field
        // afresh each time. Since field is itself a reference, capturing it by reference binds to
        // the build's member, which outlives this call.
        all[key] = std::make_shared<VehicleParameter>(
            key, field, [tuning, &field] { return field; },
            [tuning, vehicle, &field, apply](float value) {
                // The build must be written before apply runs, because the lift limits ignore the
                // value passed to them and read the build instead.
                field = value;
                // Without a car, or without an apply function, the edit still reaches the build.
                if (apply && vehicle)
                    apply(*vehicle, value);
            });
    };
    // Whole degrees: the build keeps the value cut short, the car takes it rounded.
    const auto addWhole = [&](SuspensionSettings key, int& field, void (VehicleTuner::*apply)(int)) {
        all[key] = std::make_shared<VehicleParameter>(
            key, static_cast<float>(field), [tuning, &field] { return static_cast<float>(field); },
            [tuning, vehicle, &field, apply](float value) {
                // Setting 34.7 stores 34, which the getter then gives back as 34.0, while the
                // tuner receives 35.
                field = static_cast<int>(value);
                if (vehicle)
                    ((*vehicle->vehicleTuner).*apply)(RoundToInt(value));
            });
    };
    // Both axles must be registered before their group, as at throws on a missing key. The group
    // holds the same objects as the map, so an edit through the group shows in the single
    // parameters and the other way round.
    const auto group = [&](SuspensionSettings key, SuspensionSettings front, SuspensionSettings back) {
        all[key] = std::make_shared<VehicleParameterGroup>(key, all.at(front), all.at(back));
    };
    // The return type is spelled out because a deduced one would drop the reference and copy the
    // suspension.
    const auto suspensionOf = [](CarSettings& car) -> VehicleSuspension& { return *car.suspension; };
    // The suspension takes both limits of an axle together, so changing one sends the other along
    // from the build. With the front limits at 0.3 up and 0.1 down, setting up to 0.4 stores it
    // and then passes 0.4 and 0.1.
    const auto liftLimits = [&suspension](AxisPosition axle) {
        return [&suspension, axle](CarSettings& car, float) {
            const bool front = axle == FRONT;
            car.suspension->SetLiftLimits(axle, front ? suspension.lftFrontUp : suspension.lftBackUp,
                                          front ? suspension.lftFrontDown : suspension.lftBackDown);
        };
    };

    add(CAMBER_FRONT, wheels.cambFront, [=](CarSettings& car, float v) { suspensionOf(car).SetCamber(FRONT, v); });
    add(CAMBER_BACK, wheels.cambBack, [=](CarSettings& car, float v) { suspensionOf(car).SetCamber(BACK, v); });
    // With the front at -3 and the back at -5 the group reads -3. Setting it to -4 moves both
    // axles to -4, and reverting returns them to -3 and -5.
    group(CAMBER, CAMBER_FRONT, CAMBER_BACK);
    add(WHEELBASE_WIDTH_FRONT, suspension.wbFront,
        [=](CarSettings& car, float v) { suspensionOf(car).ChangeWheelbaseWidth(v, FRONT); });
    add(WHEELBASE_WIDTH_BACK, suspension.wbBack,
        [=](CarSettings& car, float v) { suspensionOf(car).ChangeWheelbaseWidth(v, BACK); });
    group(WHEELBASE_WIDTH, WHEELBASE_WIDTH_FRONT, WHEELBASE_WIDTH_BACK);
    add(WHEEL_RADIUS_BACK, wheels.rimsSizeB,
        [](CarSettings& car, float v) { car.vehicleTuner->rims.ChangeRimsRadius(v, BACK, 0.2f); });
    add(WHEEL_RADIUS_FRONT, wheels.rimsSize,
        [](CarSettings& car, float v) { car.vehicleTuner->rims.ChangeRimsRadius(v, FRONT, 0.2f); });
    group(WHEEL_RADIUS, WHEEL_RADIUS_FRONT, WHEEL_RADIUS_BACK);
    add(WHEEL_WIDTH_BACK, wheels.rimsWidthBack,
        [](CarSettings& car, float v) { car.vehicleTuner->rims.ChangeRimsWidth(v, BACK); });
    add(WHEEL_WIDTH_FRONT, wheels.rimsWidthFront,
        [](CarSettings& car, float v) { car.vehicleTuner->rims.ChangeRimsWidth(v, FRONT); });
    group(WHEEL_WIDTH, WHEEL_WIDTH_FRONT, WHEEL_WIDTH_BACK);
    // These two fields are integers in the build, hence addWhole; the tuner methods behind them
    // take an int as well.
    addWhole(MAX_STEER_ANGLE, suspension.steerAng, &VehicleTuner::ChangeMaxSteerAngle);
    addWhole(ADAPTIVE_CAMBER, suspension.fwAdaptiveCamber, &VehicleTuner::ChangeAdaptiveCamber);
    add(CAR_WEIGHT, build.carWeight, [](CarSettings& car, float v) { car.vehicleTuner->ChangeWeight(v); });
    add(CENTER_OF_MASS, build.centerOfMassZLocalCoordinate,
        [](CarSettings& car, float v) { car.vehicleTuner->ChangeCenterOfMass(v); });
    // The limits set how far the hydraulics lift and drop, and so how high the car hops.
    add(FRONT_SUSPENSION_LIFT_DOWN_LIMIT, suspension.lftFrontDown, liftLimits(FRONT));
    add(FRONT_SUSPENSION_LIFT_UP_LIMIT, suspension.lftFrontUp, liftLimits(FRONT));
    add(BACK_SUSPENSION_LIFT_UP_LIMIT, suspension.lftBackUp, liftLimits(BACK));
    add(BACK_SUSPENSION_LIFT_DOWN_LIMIT, suspension.lftBackDown, liftLimits(BACK));
    add(FRONT_SUSPENSION_LIFT_SPEED, suspension.fSusSpd,
        [=](CarSettings& car, float v) { suspensionOf(car).ChangeFrontSuspensionLiftSpeed(v); });
    add(BACK_SUSPENSION_LIFT_SPEED, suspension.bSusSpd,
        [=](CarSettings& car, float v) { suspensionOf(car).ChangeBackSuspensionLiftSpeed(v); });
    group(SUSPENSION_LIFT_SPEED, FRONT_SUSPENSION_LIFT_SPEED, BACK_SUSPENSION_LIFT_SPEED);
    // There is nothing to apply here: a new stiffness is kept in the build, and this setter does
    // not touch the car.
    add(SPRING_STIFFNESS, suspension.srngStfns, nullptr);
    add(SUSPENSION_SPRING_BACK, suspension.suspSpringB,
        [=](CarSettings& car, float v) { suspensionOf(car).ChangeSuspensionSpring(BACK, v); });
    add(SUSPENSION_SPRING_FRONT, suspension.suspSpringF,
        [=](CarSettings& car, float v) { suspensionOf(car).ChangeSuspensionSpring(FRONT, v); });
    group(SUSPENSION_SPRING, SUSPENSION_SPRING_FRONT, SUSPENSION_SPRING_BACK);
    add(SUSPENSION_DAMPER_BACK, suspension.suspDampB,
        [=](CarSettings& car, float v) { suspensionOf(car).ChangeSuspensionDamper(BACK, v); });
    add(SUSPENSION_DAMPER_FRONT, suspension.suspDampF,
        [=](CarSettings& car, float v) { suspensionOf(car).ChangeSuspensionDamper(FRONT, v); });
    group(SUSPENSION_DAMPER, SUSPENSION_DAMPER_FRONT, SUSPENSION_DAMPER_BACK);
    add(SUSPENSION_DISTANCE_BACK, suspension.suspDistB,
        [=](CarSettings& car, float v) { suspensionOf(car).ChangeSuspensionDistance(BACK, v, true); });
    add(SUSPENSION_DISTANCE_FRONT, suspension.suspDistF,
        [=](CarSettings& car, float v) { suspensionOf(car).ChangeSuspensionDistance(FRONT, v, true); });
    group(SUSPENSION_DISTANCE, SUSPENSION_DISTANCE_FRONT, SUSPENSION_DISTANCE_BACK);
    add(WHEELBASE_HEIGHT_BACK, suspension.wbHeightBack,
        [=](CarSettings& car, float v) { suspensionOf(car).ChangeWheelbaseHeightPreview(BACK, v); });
    add(WHEELBASE_HEIGHT_FRONT, suspension.wbHeightFront,
        [=](CarSettings& car, float v) { suspensionOf(car).ChangeWheelbaseHeightPreview(FRONT, v); });
    group(WHEELBASE_HEIGHT, WHEELBASE_HEIGHT_FRONT, WHEELBASE_HEIGHT_BACK);
    add(WHEELBASE_LENGHT_BACK, suspension.wbLengthBack,
        [=](CarSettings& car, float v) { suspensionOf(car).ChangeWheelbaseLenghPreview(BACK, v); });
    add(WHEELBASE_LENGHT_FRONT, suspension.wbLengthFront,
        [=](CarSettings& car, float v) { suspensionOf(car).ChangeWheelbaseLenghPreview(FRONT, v); });
    group(WHEELBASE_LENGHT, WHEELBASE_LENGHT_FRONT, WHEELBASE_LENGHT_BACK);
    return all;
}

std::vector<TuningParameter>
VehicleParametersManager::BuildParamsControllers(std::span<const CarSettingsInShopScriptable> assets) const {
    std::vector<TuningParameter> rows;
    for (const CarSettingsInShopScriptable& asset : assets) {
        const SuspensionSettings key = asset.settings.settingsEnum;
        const auto found = All.find(key);
        // A row whose key was left at NONE also ends here, since no parameter is registered under
        // it.
        if (found == All.end()) {
            LogError("Type {} not found in CarParameters ", EnumName(key));
            continue;
        }
        // The row keeps a pointer to the caller's asset, so the assets must outlive the rows and
        // stay where they are.
        rows.push_back({found->second, &asset});
    }
    return rows;
}

bool VehicleParametersManager::IsAnyDirty() const {
    // Small drift does not count: from 0.50, a value of 0.52 is within the tolerance of 0.03 and
    // 0.54 is not. Groups are visited too, but they only repeat what their axles report.
    return std::ranges::any_of(All, [](const auto& entry) { return entry.second->IsDirty(); });
}

} // namespace game
