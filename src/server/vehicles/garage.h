#pragma once

#include "server/api/call.h"
#include "wire/vehicles/car_data.h"
#include "wire/vehicles/simple_meta_vehicle_data.h"
#include "wire/vehicles/vehicle_history.h"
#include "wire/vehicles/vehicle_list.h"
#include "wire/vehicles/vehicle_name.h"

/// The cars that players own.
namespace server {

using wire::StaticProp;
using wire::VehicleName;

/// A car with its build as the game sent it.
struct Vehicle : wire::CarData<Json>, wire::VehicleHistory {
    void Describe(Fields& fields) {
        CarData::Describe(fields);
        VehicleHistory::Describe(fields);
    }
};

using Garage = wire::VehicleList<wire::SimpleMetaVehicleData>;

/// Refuses an unknown car.
std::string OwnerOf(Call& call, const std::string& vin);
bool IsMyVehicle(Call& call, const std::string& vin);
/// Whether no car has or had that VIN.
bool IsVinFree(Call& call, const std::string& vin);
/// A car fresh from the dealer, in the stock build of its model or with what the dealer offers for it. Refuses a VIN
/// that is taken or was ever used.
void AddToMyGarage(Call& call, const std::string& model, const std::string& vin, const Json& build,
                   const std::vector<StaticProp>& statics = {});
/// The car changes hands with its VIN, and the seller joins its owners' history under the deal that moved it. Refuses
/// a car that is not the seller's; the callers check whether it may be sold.
void PassVehicle(Call& call, const std::string& vin, const std::string& seller, const std::string& buyer,
                 const std::string& deal);
/// For a car that leaves the game. A car passes to another player only with its VIN, never by a new purchase of it.
void RetireVin(Call& call, const std::string& vin);

/// Cars on the market are hidden.
Garage GetMyGarage(Call& call);
/// So are the cars that their owner keeps private.
Garage GetGarage(Call& call, const std::string& player);
Vehicle GetMyVehicle(Call& call, const std::string& vin);
/// Anybody's, private or not: whoever meets a car in the city has to build it.
Vehicle GetVehicle(Call& call, const std::string& vin);
void RenameVehicle(Call& call, const VehicleName& request);

} // namespace server
