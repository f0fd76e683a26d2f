/*
 * Lists the player's cars other than the one being tuned and copies parts of a chosen car's build
 * onto it. The list arrives first, then each row asks for its own car's full record to learn
 * whether it may be cloned. A click on a row hands that record back to the dialog, which applies
 * the project's two switches and closes.
 */
#include "game/tuning/screens/clone_projects_dialog.h"

#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/api/vehicles/icons_service.h"
#include "game/api/vehicles/vehicle_service.h"
#include "game/core/profiles/profiles.h"
#include "game/tuning/screens/tuning_dialog.h"
#include "game/ui/formatting/formatters.h"

namespace game {

Task<> MyCarItemForClone::Init(std::shared_ptr<SimpleMetaVehicleData> car, Ref<CloneProjectsDialog> owner) {
    dialog = owner;
    carNameText->SetText(Formatters::FormatVehicleName(car->carID, car->name));
    // The icon cache names its files after the VIN alone, and has no picture for a VIN that is no plain file name.
    const auto picture = Services::Get<IconsService>()->TryLoad(car->vin, {});
    carImage->GetNode().SetActive(picture != nullptr);
    if (picture)
        carImage->sprite = Sprite::Of(picture);
    cantClone->SetActive(false);
    loadingAnimation->SetActive(true);
    record = co_await Services::Get<VehicleService>()->GetMyVehicle(car->vin);
    loadingAnimation->SetActive(false);
    // The order of the tests matters: a missing record or a record without tuning ends the check
    // before the dereference.
    canClone = record && record->tuning && CloneProject::CanClone(*record->tuning, CurrentPlayerProvider::uid);
    cantClone->SetActive(!canClone);
}

void MyCarItemForClone::SelectCar() {
    // canClone turns true only once a record with tuning has arrived, so the dereference relies on
    // it, and earlier clicks do nothing.
    if (canClone && dialog)
        dialog->SelectCar(*record);
}

void CloneProjectsDialog::OnOpen() {
    checkDecals->SetOnSilently(project.decals);
    checkAccessories->SetOnSilently(project.accessories);
    FillList();
}

Task<> CloneProjectsDialog::FillList() {
    content->DestroyChildren();
    emptyList->SetActive(false);
    const UserVehicleListDTO list = co_await Services::Get<VehicleService>()->GetMyVehicleList();
    int shown = 0;
    for (const auto& car : list.Vehicles()) {
        if (car->vin == ctx->CurrentVin)
            continue;
        // Init is not awaited, so the next row need not wait for this car's record.
        templateCar.Create(*content).Init(car, *this);
        ++shown;
    }
    emptyList->SetActive(shown == 0);
}

void CloneProjectsDialog::SelectCar(const VehicleData& carData) {
    project.ApplyTo(*ctx->CurrentVehicle, *ctx->CurrentVehicleData->tuning, *carData.tuning);
    Close();
}

} // namespace game
