/*
 * Joins the garage screens to the car on the place, the studio and decorated garage in the scene,
 * and the services that act on the car. Init comes first, since the studio and decorated garage
 * calls use the controllers it finds. The car requests read the VIN or model from the current
 * record at the moment they are called.
 */
#include "game/garage/my_garage_context.h"

#include "engine/scene/scene_tree.h"
#include "game/api/prices/price_service.h"
#include "game/core/signals.h"
#include "game/core/states/game_states.h"
#include "game/ui/formatting/formatters.h"
#include "game/vehicle/place/car_manager.h"

namespace game {

void MyGarageContext::Init() {
    MyGarageStudios = SceneTree::Get().FindFirst<MyGarageStudiosController>();
    MyCustomizedGarage = SceneTree::Get().FindFirst<MyCustomizedGarageController>();
    MyCustomizedGarage->Init();
    // This is the same locker that the holder waits on before it spawns or destroys a car.
    CarManager::ins->SetSpawnLocker(*gameContext, CurrentVehicleHolder->locker);
}

void MyGarageContext::OnGarageStudioChanged() const {
    // Shows the decorated garage without loading it, whereas LoadMyCustomizedGarage waits for a
    // load under the same condition.
    if (CanShowMyCustomizedGarage())
        MyCustomizedGarage->ShowMyGarage();
    else
        MyCustomizedGarage->HideMyGarage();
}

Task<> MyGarageContext::LoadMyCustomizedGarage() {
    if (CanShowMyCustomizedGarage())
        co_await MyCustomizedGarage->LoadMyGarage();
    else
        MyCustomizedGarage->HideMyGarage();
}

void MyGarageContext::ChangeGameStateToTuning() const {
    gameContext->ChangeState<GameStateTuning>();
}

Task<> MyGarageContext::LoadVehiclesList() {
    vehicles = co_await Services::Get<VehicleService>()->GetMyVehicleList();
}

Task<> MyGarageContext::SpawnVehicle() {
    co_await CurrentVehicleHolder->SpawnSelectedVehicle();
    // A failed spawn ends without an error, so the car itself is checked before the signal goes
    // out.
    if (const Ref<CarSettings> car = CurrentVehicleHolder->vehicle)
        Signals::Vehicle.OnPlayerVehicleSpawned.Raise(*car);
}

Task<bool> MyGarageContext::RenameCurrentVehicle(std::string targetVehicleName) {
    // Taken before the wait, so the new name goes to the line of the car that was asked about,
    // even if another is chosen meanwhile. A hidden car has no line, and its rename still returns
    // true.
    const auto entry = CurrentVehicleHolder->DataRef;
    const bool renamed =
        co_await Services::Get<VehicleService>()->ChangeVehicleName(CurrentCarData()->vin, targetVehicleName);
    if (renamed && entry)
        entry->name = targetVehicleName;
    co_return renamed;
}

Task<bool> MyGarageContext::IsLastVehicle() {
    // Exactly one car counts, so an empty list gives false.
    co_return (co_await Services::Get<MyVehicleService>()->GetMyVehicleList()).VehiclesCount() == 1;
}

Task<int> MyGarageContext::GetFastSellPriceOfVehicle() {
    return Services::Get<PriceService>()->GetVehicleSellPrice(CurrentCarData()->carID);
}

Task<bool> MyGarageContext::SellVehicleFast() {
    return Services::Get<VehicleService>()->SellVehicle(CurrentCarData()->vin);
}

Task<ProfileList> MyGarageContext::GetVehicleLikedByList() {
    const auto car = CurrentCarData();
    // A record without likes asks for an empty list of profiles, and the local car keeps the
    // record alive during the wait.
    co_return co_await Services::Get<SocialService>()->GetProfiles(car->likedBy.value_or(std::vector<UID>()));
}

} // namespace game
