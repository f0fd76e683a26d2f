#pragma once

#include "game/api/services.h"
#include "game/core/records/vehicles/vehicle_data.h"
#include "game/core/records/wallet_transaction.h"
#include "wire/vehicles/liked_vehicle.h"
#include "wire/vehicles/vehicle_list.h"

namespace game {

/// The cars of one garage, in the order in which they were bought.
struct UserVehicleListDTO : wire::VehicleList<std::shared_ptr<SimpleMetaVehicleData>> {

    // These leave the hidden ones out.
    std::vector<std::shared_ptr<SimpleMetaVehicleData>> Vehicles() const;
    int VehiclesCount() const { return static_cast<int>(Vehicles().size()); }
    std::vector<VIN> ToVinList() const;
};

using wire::LikedVehicle;

class MyVehicleService : public IApiService {
public:
    Task<UserVehicleListDTO> GetMyVehicleList() { return client->GetAsync<UserVehicleListDTO>("vehicles/list/my"); }
};

/// Cars on the server. Nothing is cached.
class VehicleService : public MyVehicleService {
public:
    Task<UserVehicleListDTO> GetVehicleList(const UID& uid);
    Task<std::shared_ptr<VehicleData>> GetMyVehicle(const VIN& vin);
    /// Of any player.
    virtual Task<std::shared_ptr<VehicleData>> GetOtherVehicle(const VIN& vin);
    Task<std::optional<std::vector<LikedVehicle>>> GetLastLikedVehicles();

    Task<bool> BuyVehicle(const WalletTransaction& transaction, const VehicleData& shopCarData);
    Task<bool> BuyAndApplyVehicleTuning(const VehicleData& vehicle, std::string shopCartSign);
    Task<bool> SellVehicle(const VIN& vin);
    /// A second like takes the first one back.
    Task<bool> LikeVehicle(const VIN& vin);
    Task<bool> ChangeVehicleName(const VIN& vin, std::string newName);
};

Task<UserVehicleListDTO> LoadVehicleList(const UID& player);

} // namespace game
