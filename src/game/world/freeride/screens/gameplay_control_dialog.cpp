/*
 * Runs the driving screen and the pause menu, and the way from one to the other. Opening the
 * driving screen picks the controls that suit the steering type, the car and the settings; after
 * that Update refreshes the gauges from the current vehicle. Pause closes it, gives the input to
 * the UI and opens the menu, and Resume goes the other way and brings back the saved camera. Both
 * dialogs work on the same context, which is passed along at each opening.
 */
#include "game/world/freeride/screens/gameplay_control_dialog.h"

#include "game/core/loading/screens/loading_dialog.h"
#include "game/core/settings/screens/settings_dialogs.h"
#include "game/core/storage/settings_assistant.h"
#include "game/input/on_screen/buttons/ui_input_button_touch_handler.h"
#include "game/input/on_screen/gear_widget.h"
#include "game/ui/formatting/unit_converter.h"
#include "game/ui/kit/kit.h"
#include "game/ui/pop_ups/are_you_sure_dialog.h"
#include "game/vehicle/controller/my_vehicle_controller.h"
#include "game/vehicle/controller/vehicle_controller_interface.h"
#include "game/world/freeride/screens/cinematic_camera_dialog.h"
#include "game/world/freeride/screens/city_map_view.h"

namespace game {

// Steering type, gearbox and tachometer settings are read here and not in Update, so a change made
// in the menu shows when Resume opens this dialog anew.
void GameplayControlDialog::OnOpen() {
    const CarSettings& car = *ctx->currentVehicle;
    const SteeringType steering = MainInputManager::ins->steerType;
    leftRightObj->SetActive(steering == SteeringType::BUTTONS);
    steeringWheelObj->SetActive(steering == SteeringType::STEERING_WHEEL);
    for (const Ref<Node>& buttons : otherButtons)
        buttons->SetActive(steering != SteeringType::GAMEPAD);

    gearWidget->Init(SettingsAssistant::IsAutomaticGearbox.Get());
    nitroButton->GetNode().SetActive(car.myVehicleController->nitro.enableBoost);
    neonLightsEnable->SetButtonInteractible(car.HasNeon());
    tachometerObjects->SetActive(SettingsAssistant::IsShowingTachometer.Get());
    minimap->Init(ctx);
}

void GameplayControlDialog::OnEnableDialog() {
    MainInputManager::ins->OnGameplayPause.Subscribe(Bind(this, &GameplayControlDialog::Pause));
}

void GameplayControlDialog::OnDisableDialog() {
    // The manager may be gone by the time the dialog is disabled, hence the check.
    if (MainInputManager::ins)
        MainInputManager::ins->OnGameplayPause.Unsubscribe(Bind(this, &GameplayControlDialog::Pause));
}

void GameplayControlDialog::Update() {
    if (!ctx || !ctx->currentVehicle)
        return;
    const MyVehicleController& car = *ctx->currentVehicle->myVehicleController;
    const auto unit =
        UnitConverter::GetSpeedUnitSettings(UnitSystemType{SettingsAssistant::UnitSystemMetricOrImperial.Get()});
    // The sign is dropped, so reversing shows a positive number: a speed of -5 with a coefficient
    // of 3.6 reads 18.
    speedText->SetText(
        std::to_string(RoundToInt(std::abs(ctx->currentVehicle->controller->Speed()) * unit.coefficient)));
    unitText->SetText(unit.label);
    gearText->SetText(car.CurrentGear() < 0 ? "R" : car.CurrentGear() == 0 ? "N" : std::to_string(car.CurrentGear()));
    tachometer->fillAmount = car.engineRPM / car.MaxRPM();
}

void GameplayControlDialog::Pause() {
    // Without this, a second pause while the dialog is closing would open a second menu.
    if (IsClosing())
        return;
    Close();
    ctx->SetInputStateUI();
    UI().Open<FreeridePauseDialog>(ctx);
}

void GameplayControlDialog::TogglePanel(PanelSuspensionButtonsEnum panelType) {
    for (const auto& [type, panel] : panelsList)
        panel->SetActive(type == panelType && !panel->IsActive());
}

void FreeridePauseDialog::OnOpen() {
    map->Init(ctx);
}

void FreeridePauseDialog::Resume() {
    Close();
    UI().Open<GameplayControlDialog>(ctx);
    ctx->freerideCamera->LoadSavedCamera();
    ctx->SetInputStateGameplay();
}

Task<> FreeridePauseDialog::ChangeSky(SkyType type) {
    co_await SkyChanger::ins->ChangeSky(type);
    Resume();
}

// The menu is not closed here, unlike on the way to the cinematic camera, so it is still there
// after the settings.
void FreeridePauseDialog::OpenInputSettings() {
    UI().SetActiveDialog(this);
    UI().OpenSingle<SettingsDialog>(ctx->gameContext.Lock());
}

void FreeridePauseDialog::OpenCinematicCamera() {
    Close();
    UI().Open<CinematicCameraDialog>(ctx);
}

void FreeridePauseDialog::OpenAreYouSureDialogBeforeGoToGarage() {
    UI().Open<AreYouSureDialog>("Are you sure to go to the garage?", Bind(this, &FreeridePauseDialog::GoToGarage));
}

void FreeridePauseDialog::GoToGarage() {
    // Closing comes first, since in the other order the loading dialog would be closed along with
    // the rest.
    UI().CloseAllDialogs();
    UI().Open<LoadingDialog>(ctx->gameContext.Lock());
    ctx->GoToGarage();
}

} // namespace game
