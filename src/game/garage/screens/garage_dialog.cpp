#include "game/garage/screens/garage_dialog.h"

#include "engine/ui/graphics/ui_text.h"
#include "game/core/settings/screens/settings_dialogs.h"
#include "game/core/states/game_state_autodealer.h"
#include "game/garage/screens/garage_pop_ups.h"
#include "game/garage/screens/my_cars_dialog.h"
#include "game/garage/screens/photo_dialog.h"
#include "game/social/profiles/screens/player_panels.h"
#include "game/ui/formatting/formatters.h"
#include "game/vehicle/car/car_model.h"

namespace game {

void GarageDialog::OnOpen(bool skipSpawnVehicle) {
    profilePanel->Init(*ctx->gameContext->currentPlayerProfile);
    if (skipSpawnVehicle && ctx->currentVehicleHolder->vehicle)
        UpdateVehicleInfoPanel();
    else
        SpawnVehicle();
}

Task<> GarageDialog::SpawnVehicle() {
    selectedCarPanel->SetActive(false);
    co_await ctx->SpawnVehicle();
    UpdateVehicleInfoPanel();
}

void GarageDialog::UpdateVehicleInfoPanel() {
    const auto car = ctx->CurrentCarData();
    selectedCarPanel->SetActive(car != nullptr);
    if (!car)
        return;
    const ShopCarData model = CarModel::Get(car->carID)->shopCarData;
    carName->SetText(ctx->CurrentCarName());
    carDetails->SetText(fmt::format("{}  ·  {}", Formatters::VehicleBrand(model.brand), model.year));
}

void GarageDialog::GoToMap() {
    if (!ctx->CurrentCarData())
        return ShowMessage("You need a car first. The dealer has some.");
    UI().SetActiveDialog(this);
    UI().OpenSingle<SelectGameModeDialog>(ctx->gameContext.Lock());
}

void GarageDialog::OpenCarsList() {
    Close();
    UI().Open<MyCarsDialog>(ctx);
}

void GarageDialog::OpenCarShop() {
    ctx->gameContext->ChangeState<GameStateAutodealer>();
}

void GarageDialog::OpenRenameVehicleDialog() {
    UI().Open<RenameVehicleDialog>(WhenClosed(Bind(this, &GarageDialog::UpdateVehicleInfoPanel)), ctx);
}

void GarageDialog::OpenSettingsDialog() {
    UI().SetActiveDialog(this);
    UI().OpenSingle<SettingsDialog>(ctx->gameContext.Lock());
}

void GarageDialog::OpenPhotoMode() {
    if (!ctx->currentVehicleHolder->vehicle)
        return;
    Close();
    UI().Open<PhotoDialog>(ctx);
}

void GarageDialog::OpenSellCar() {
    Close();
    UI().Open<SellCarFirstDialog>(ctx);
}

} // namespace game
