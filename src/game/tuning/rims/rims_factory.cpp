#include "game/tuning/rims/rims_factory.h"

#include "engine/assets/templates.h"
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
    CustomRim rim(std::move(record), *vehicle.vehicleTuner->painter);
    vehicle.vehicleTuner->rimPartsTransforms.assign(rim.parts.begin(), rim.parts.end());
    vehicle.suspension->SetNewRims(rim.rimSettings->GetNode());
    rim.DestroySelf();
}

Node& RimsFactory::CreateWheel(int rimsId) {
    const std::string address = fmt::format("Rims/Rim_{}", rimsId);
    return Instantiate<RimSettings>(Template::Find(address) ? address : "Rims/Rim_1").GetNode();
}

} // namespace game
