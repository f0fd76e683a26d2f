/*
 * Runs the photo screen in two states, each with its own panel: the working controls, or only the
 * way back. Opening takes the vehicle from the garage's holder and starts in the first state.
 * Going back steps from the second state to the first, and from the first out to the garage
 * dialog.
 */
#include "game/garage/screens/photo_dialog.h"

#include "engine/async/time.h"
#include "engine/base/log.h"
#include "game/garage/screens/garage_dialog.h"
#include "game/input/on_screen/buttons/ui_input_button_touch_handler.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/place/my_current_garage_vehicle_holder.h"

namespace game {

void PhotoDialog::OnOpen() {
    playerVehicle = ctx->CurrentVehicleHolder->vehicle;
    if (!playerVehicle) {
        LogError("Can't open PhotoDialog if not vehicles are spawned in Garage.");
        Close();
        return;
    }
    neonLightsEnable->SetButtonInteractible(playerVehicle->HasNeon());
    ShowUI();
}

void PhotoDialog::HideUI() {
    workPanel->SetActive(false);
    finishPhotoPanel->SetActive(true);
}

void PhotoDialog::ShowUI() {
    workPanel->SetActive(true);
    finishPhotoPanel->SetActive(false);
}

void PhotoDialog::BackButtonActions() {
    if (playerVehicle)
        playerVehicle->TeleportVehicle();
    // The active panel is the only record of the state, so HideUI and ShowUI must switch both
    // panels together.
    if (finishPhotoPanel->IsActive()) {
        ShowUI();
        return;
    }
    Time::SetScale(1);
    Close();
    UI().Open<GarageDialog>(ctx, true);
}

} // namespace game
