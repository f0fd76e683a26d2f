/*
 * Puts rims on a car by making a single rim as a pattern, handing it to the suspension and then
 * destroying it.
 */
#include "game/tuning/rims/rims_factory.h"

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "game/tuning/rims/custom_rim.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/suspension/vehicle_suspension.h"
#include "game/vehicle/wheels/rim_settings.h"

namespace game {

void RimsFactory::ChangeAllRims(CarSettings& vehicle, const WheelsSettingsData& wheels) {
    for (const auto& [axle, id] :
         {std::pair(AxisPosition::FRONT, wheels.rimsID), {AxisPosition::BACK, wheels.rimsIDBack}}) {
        Node& rim = CreateWheel(id);
        vehicle.suspension->SetNewRims(rim, axle);
        rim.DestroyNow();
    }
}

void RimsFactory::InstantiateCustomRimsOnVehicle(CarSettings& vehicle, std::shared_ptr<RimData> record) {
    LogInfo("InstantiateCustomRimsOnVehicle: {}", record->rimBaseID);
    // Has to come before the new parts are added to the tuner's list, as it destroys whatever that
    // list holds.
    CleanupVehicleCustomRimsTransforms(vehicle);
    CustomRim rim = CustomRimFactory{}.Build(std::move(record), *vehicle.vehicleTuner->painter);
    // The tuner shares ownership of the part objects, so they outlive the local `rim`.
    std::ranges::copy(rim.parts, std::back_inserter(vehicle.vehicleTuner->RimPartsTransforms()));
    vehicle.suspension->SetNewRims(rim.rimSettings->GetNode());
    rim.DestroySelf();
}

void RimsFactory::CleanupVehicleCustomRimsTransforms(CarSettings& vehicle) {
    // The exchange empties the tuner's list before the first part is destroyed.
    for (const auto& part : std::exchange(vehicle.vehicleTuner->RimPartsTransforms(), {}))
        part->DestroyAllModels();
}

// 3 gives "Rims/Rim_3" when there is such a template, and "Rims/Rim_1" otherwise. The caller has
// to destroy the node.
Node& RimsFactory::CreateWheel(int rimsId) {
    const std::string address = fmt::format("Rims/Rim_{}", rimsId);
    return Instantiate<RimSettings>(Template::Find(address) ? address : "Rims/Rim_1").GetNode();
}

} // namespace game
