#include "game/garage/screens/my_cars_dialog.h"

#include "game/api/vehicles/icons_service.h"
#include "game/garage/screens/garage_dialog.h"
#include "game/ui/kit/kit.h"

namespace game {

Task<> MyCarCard::Show(SimpleMetaVehicleData car, bool isCurrent) {
    name->SetText(car.Name());
    currentBadge->SetActive(isCurrent);
    if (isCurrent)
        button->Select();
    if (const auto icon = co_await LoadIcon(car.vin))
        photograph->sprite = Sprite::Of(icon);
}

Task<> MyCarsDialog::FillList() {
    co_await ctx->LoadVehiclesList();
    content->DestroyChildren();
    for (const auto& car : ctx->vehicles.Vehicles()) {
        MyCarCard& card = cardTemplate.Create(*content);
        card.button->onClick.Subscribe(Bind(this, [this, vin = car->vin] { Choose(vin); }));
        card.Show(*car, car->vin == ctx->currentVehicleHolder->currentSelectedVehicle);
    }
}

void MyCarsDialog::Choose(const VIN& vin) {
    MyCurrentGarageVehicleHolder::SelectVehicle(vin);
    OpenGarageDialog(false);
}

void MyCarsDialog::OpenGarageDialog(bool skipSpawnVehicle) {
    Close();
    UI().Open<GarageDialog>(ctx, skipSpawnVehicle);
}

} // namespace game
