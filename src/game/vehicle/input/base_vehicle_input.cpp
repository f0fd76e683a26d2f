/*
 * Turns requests to a car into calls on its controller, lights, neon and horn. `Init` has to run
 * first, since it fills the references that the other methods use; it also ties the brake and
 * reversing lamps to the vehicle's events. `ListenToSwitches` connects the input hub to the same
 * public methods that other callers use, and `StopListening` takes those links away again, along
 * with the ones that derived classes add to the hub.
 */
#include "game/vehicle/input/base_vehicle_input.h"

#include "game/core/signals.h"
#include "game/input/hub/main_input_manager.h"
#include "game/vehicle/controller/my_vehicle_controller.h"
#include "game/vehicle/controller/vehicle_controller_interface.h"
#include "game/vehicle/lights/vehicle_lights.h"
#include "game/vehicle/neon/vehicle_neon_tuner.h"
#include "game/vehicle/sound/vehicle_sfx.h"
#include "game/vehicle/suspension/vehicle_suspension.h"

namespace game {

using enum VehicleLightType;

void BaseVehicleInput::Init(IVehicleController& vehicleController, MyVehicleController& vehicle) {
    controller = vehicleController;
    myVehicle = vehicle;
    sfx = GetNode().GetComponentInChildren<VehicleSFX>();
    lights = GetNode().GetComponent<VehicleLights>();
    neonTuner = GetNode().GetComponent<VehicleNeonTuner>();
    // `StopListening` leaves these two in place, so the lamps follow braking and reversing whether
    // or not the input hub is being listened to.
    vehicle.OnBrakingStatusChanged.Subscribe(Bind(this, &BaseVehicleInput::SetStatusBrakingLights));
    vehicle.OnRearDriveStatusChanged.Subscribe(Bind(this, &BaseVehicleInput::SetStatusRearDrive));
}

void BaseVehicleInput::ActivateTailLights(std::optional<bool> on) {
    if (on)
        lights->ActivateTailLights(*on);
    else
        lights->ActivateTailLights();
}

void BaseVehicleInput::EnableNeonLights(std::optional<bool> on) {
    // Without a value the new state is the opposite of the present one: neon that is on goes off.
    neonTuner->SetActive(on.value_or(!neonTuner->isActive));
}

void BaseVehicleInput::EnableFlashingLights(std::optional<bool> on) {
    lights->ActivateFlashingLights(on.value_or(!lights->IsActive(FLASHING_LIGHT)));
}

void BaseVehicleInput::EnableEmergencyLight(std::optional<bool> on) {
    lights->ActivateLightsForType(EMERGENCY_LIGHT_ALL, on.value_or(!lights->IsActive(EMERGENCY_LIGHT_ALL)));
}

void BaseVehicleInput::ActiveCarEngine(bool on) {
    // Asking for the state the engine is already in does nothing, so repeated calls neither
    // restart nor stop it again. Before `Init` the call is ignored.
    if (!myVehicle || myVehicle->EngineIsOn() == on)
        return;
    on ? myVehicle->StartEngine(false) : myVehicle->StopEngine();
}

void BaseVehicleInput::PlayHornSound() {
    sfx->PlayHorn();
}

void BaseVehicleInput::EnableDisableEsp(bool isActive) {
    controller->SetESP(isActive);
}

void BaseVehicleInput::Handbrake(bool on) {
    controller->SetEnabledHandbrake(on);
    // The automatic handbrake is always set to the opposite of the manual one: `Handbrake(true)`
    // switches it off, and `Handbrake(false)` gives it back.
    controller->SetAutoHandbrake(!on);
}

void BaseVehicleInput::ResetVehicle() {
    controller->ResetVehicle();
}

void BaseVehicleInput::Hop(DanceMoves move) {
    switch (move) {
    case DanceMoves::HOP_FRONT: return FrontHop();
    case DanceMoves::HOP_BACK: return BackHop();
    case DanceMoves::HOP_RIGHT: return RightHop();
    case DanceMoves::HOP_LEFT: return LeftHop();
    case DanceMoves::HOP_FULL: return FullHop();
    case DanceMoves::NONE: return;
    }
}

void BaseVehicleInput::ListenToSwitches() {
    Signals::Vehicle.OnPlayerReset.Subscribe(Bind(this, &BaseVehicleInput::ResetVehicle));
    MainInputManager& hub = *MainInputManager::ins;
    // The lambdas call these methods without a value, so each press toggles. The methods take an
    // optional flag, which the event does not supply.
    hub.OnEnableLight.Subscribe(Bind(this, [this] { ActivateTailLights(); }));
    hub.OnEnableEmergencyLight.Subscribe(Bind(this, [this] { EnableEmergencyLight(); }));
    hub.OnEnableFlashingLights.Subscribe(Bind(this, [this] { EnableFlashingLights(); }));
    hub.OnEnableNeonLights.Subscribe(Bind(this, [this] { EnableNeonLights(); }));
    hub.OnEnableHornSound.Subscribe(Bind(this, &BaseVehicleInput::PlayHornSound));
}

void BaseVehicleInput::StopListening() {
    // This signal does not belong to the hub, so it is dropped before the test that may end the
    // method early.
    Signals::Vehicle.OnPlayerReset.Unsubscribe(Bind(this, &BaseVehicleInput::ResetVehicle));
    // The hub can be gone by the time a component is disabled, and then there is nothing left to
    // unsubscribe from.
    if (!MainInputManager::ins)
        return;
    MainInputManager& hub = *MainInputManager::ins;
    // Removal goes by owner, which covers the lambdas and also whatever derived classes have
    // subscribed to these events. The gear events are listed for that reason, as
    // `ListenToSwitches` does not use them.
    for (Event<>* event : {&hub.OnEnableLight, &hub.OnEnableEmergencyLight, &hub.OnEnableFlashingLights,
                           &hub.OnEnableNeonLights, &hub.OnEnableHornSound, &hub.OnGearUp, &hub.OnGearDown})
        event->UnsubscribeAll(*this);
    // Apart from the loop because this event carries a flag and so has another type than
    // `Event<>`.
    hub.OnEnableDisableEsp.UnsubscribeAll(*this);
}

void BaseVehicleInput::SetStatusBrakingLights(bool braking) {
    lights->ActivateLightsForType(BRAKE_LIGHT, braking);
    // These lamps serve two purposes. When braking ends they go dark only if the tail lights are
    // off; with `isActiveTailLights` set they stay lit.
    lights->ActivateLightsForType(REAR_TAIL_LIGHT, braking || lights->isActiveTailLights);
}

void BaseVehicleInput::SetStatusRearDrive(bool reversing) {
    lights->ActivateLightsForType(REAR_WHITE_LIGHT, reversing);
}

// Each axle gets its own side, and `IsCurrentWheel` decides which of its wheels hop. `RightHop`
// passes LEFT for the front and RIGHT for the back, which picks a diagonal.
void BaseVehicleInput::HopWheels(WheelSide front, WheelSide back) {
    const VehicleSuspension& suspension = *controller->Suspension();
    for (const auto& [wheels, side] :
         {std::pair(suspension.FrontSuspension(), front), {suspension.BackSuspension(), back}})
        for (const Ref<BaseSuspensionController>& wheel : wheels)
            if (wheel->IsCurrentWheel(side))
                wheel->Hop();
}

} // namespace game
