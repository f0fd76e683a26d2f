/*
 * Fits the driving screen to the steering type, the saved settings and the car. The buttons read
 * these once in `Init`, so a later change shows only after another call, while the tachometer
 * keeps its car and reads the controller in each frame.
 */
#include "game/vehicle/screens/vehicle_controll_buttons_widget.h"

#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/storage/settings_assistant.h"
#include "game/input/hub/main_input_manager.h"
#include "game/input/on_screen/buttons/ui_input_button_touch_handler.h"
#include "game/input/on_screen/gear_widget.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/controller/my_vehicle_controller.h"
#include "game/vehicle/screens/suspension_controlls_widget.h"

namespace game {

void VehicleControllButtonsWidget::Init(CarSettings& currentVehicle) const {
    const SteeringType steering = MainInputManager::ins->steerType;
    leftRightObj->SetActive(steering == SteeringType::BUTTONS);
    steeringWheelObj->SetActive(steering == SteeringType::STEERING_WHEEL);
    for (const Ref<Node>& buttons : otherButtons)
        buttons->SetActive(steering != SteeringType::GAMEPAD);

    suspensionControlsWidget->Init(currentVehicle.HasBedDancing(), currentVehicle.GetBedDanceController());
    gearWidget->Init(SettingsAssistant::IsAutomaticGearbox.Get());
    nitroButton->GetNode().SetActive(currentVehicle.myVehicleController->nitro.enableBoost);
}

void TachometerWidget::Init(CarSettings& vehicle) {
    car = vehicle;
    tachometerObjects->SetActive(SettingsAssistant::IsShowingTachometer.Get());
}

void TachometerWidget::Update() {
    // A frame may come before `Init` has given it a car.
    if (!car)
        return;
    const MyVehicleController& controller = *car->myVehicleController;
    const int gear = controller.CurrentGear();
    // Gear -1 shows as "R", 0 as "N" and 3 as "3".
    gearText->SetText(gear < 0 ? "R" : gear == 0 ? "N" : std::to_string(gear));
    // The dial fills by the share of the highest revs: 3500 of 7000 fills half.
    tachometer->fillAmount = controller.EngineRPM() / controller.MaxRPM();
}

} // namespace game
