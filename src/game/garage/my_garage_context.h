#pragma once

#include "game/api/profiles/social_service.h"
#include "game/core/contexts/game_context.h"
#include "game/garage/decor/customized_garage_controller.h"
#include "game/garage/my_garage_studios_controller.h"
#include "game/vehicle/place/my_current_garage_vehicle_holder.h"

namespace game {

/// The player's own garage, for its screens: the list of cars, the one on show, and what the server does with it.
class MyGarageContext final : public IContext {
public:
    explicit MyGarageContext(GameContext& gameContext)
        : IContext(gameContext), CurrentVehicleHolder(gameContext.garageVehicleHolder) {}

    /// Binds it to the garage scene, which is loaded anew for every visit.
    void Init();

    std::shared_ptr<VehicleData> CurrentCarData() const { return CurrentVehicleHolder->data; }
    /// Empty while no car stands on the place.
    std::string CurrentVin() const {
        return CurrentVehicleHolder->data ? CurrentVehicleHolder->data->vin.ToString() : "";
    }
    Ref<CarSettings> GetPlayerVehicle() const { return CurrentVehicleHolder->vehicle; }
    /// None while the car on show is hidden from the list, as it is on the market.
    std::shared_ptr<SimpleMetaVehicleData> CurrentSimpleVehicleData() const { return CurrentVehicleHolder->DataRef; }
    /// Takes effect at the next spawn.
    static void SelectGarageVehicle(const SimpleMetaVehicleData& carData) {
        MyCurrentGarageVehicleHolder::SelectVehicle(carData.vin);
    }
    bool IsAnyVehicleInGarage() const { return vehicles.VehiclesCount() > 0; }

    // The decorated garage belongs to the garage studio alone.
    bool CanShowMyCustomizedGarage() const { return MyGarageStudios->CanShowMyCustomizedGarage(); }
    bool CanCustomizeMyGarage() const { return CanShowMyCustomizedGarage(); }
    void OnGarageStudioChanged() const;
    /// Builds it anew where it belongs, and hides it elsewhere.
    Task<> LoadMyCustomizedGarage();

    /// Takes the car on show into the tuning studio.
    void ChangeGameStateToTuning() const;

    Task<> LoadVehiclesList();
    Task<> SpawnVehicle();
    Task<> DestroyGarageVehicle() { return CurrentVehicleHolder->DestroyVehicle(); }

    // These need a car on show.
    Task<bool> RenameCurrentVehicle(std::string targetVehicleName);
    /// Asks the server anew.
    Task<bool> IsLastVehicle();
    Task<int> GetFastSellPriceOfVehicle();
    Task<bool> SellVehicleFast();
    /// The players who liked the car on show; none when they cannot be had.
    Task<ProfileList> GetVehicleLikedByList();

    const std::shared_ptr<MyCurrentGarageVehicleHolder> CurrentVehicleHolder;
    UserVehicleListDTO vehicles;
    Ref<MyGarageStudiosController> MyGarageStudios;
    Ref<MyCustomizedGarageController> MyCustomizedGarage;
};

} // namespace game
