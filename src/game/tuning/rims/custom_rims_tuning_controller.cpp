/*
 * Changes the car's custom rim in two steps: the build gets the new record, then the rims tuner
 * puts it on the car.
 */
#include "game/tuning/rims/custom_rims_tuning_controller.h"

#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/vehicle/car/car_settings.h"

namespace game {

CustomRimsTuningController::CustomRimsTuningController(Ref<CarSettings> vehicle,
                                                       std::shared_ptr<const CarTuningData> originalData,
                                                       std::shared_ptr<VehicleData> data, CustomRimsManager& manager)
    : data(std::move(data)), originalData(std::move(originalData)), customRimsManager(manager), vehicle(vehicle) {
    // The manager paints whatever it builds, so it gets the painter before any editing can start.
    customRimsManager.Init(vehicle->vehicleTuner->painter);
}

RimsTuner& CustomRimsTuningController::Tuner() const {
    return vehicle->vehicleTuner->rims;
}

void CustomRimsTuningController::SelectCustomRim(std::shared_ptr<RimData> rim) {
    // Manager and tuner receive the same record, not copies, so the rim being edited is the one in
    // the build.
    customRimsManager.currentRimData = rim;
    Tuner().SetCustomRims(std::move(rim));
    ApplyTuningToVehicle();
}

void CustomRimsTuningController::RevertDefaultRim() {
    // The trip through JSON gives a deep copy; copying the struct would still share its part
    // records.
    data->tuning->customRims =
        originalData->customRims ? FromJson<std::shared_ptr<RimData>>(ToJson(*originalData->customRims)) : nullptr;
    ApplyTuningToVehicle();
}

void CustomRimsTuningController::ApplyTuningToVehicle() {
    Tuner().ApplyRimsAndTiresOrCustomRims();
}

} // namespace game
