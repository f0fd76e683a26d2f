/*
 * Wires the vehicle actions to the hub and turns on-screen button events into the same fields and
 * events. Held controls end up in fields that gameplay polls, while one-shot commands raise an
 * event when the button is let go. Devices and screen buttons share the handbrake and nitro state,
 * so the latest press or release from either side decides it.
 */
#include "engine/base/log.h"
#include "engine/base/text/enum_name.h"
#include "game/core/signals.h"
#include "game/core/storage/settings_assistant.h"
#include "game/input/bravik_input_actions.h"
#include "game/input/hub/main_input_manager.h"

namespace game {

void MainInputManager::ListenToDriving() {
    const auto& vehicles = inputActions->Vehicles;
    Follow(vehicles.Steering, steeringInput);
    Follow(vehicles.Throttle, throttleInput);
    Follow(vehicles.ThrottleTrigger, throttleInput);
    Follow(vehicles.Brake, brakeReverseInput);
    Follow(vehicles.Nitro, isActiveNitro);
    // The handbrake takes onCanceled directly instead of going through OnRelease, so switching the
    // action off also lets it go and leaves the value at 0.
    vehicles.Handbrake.onStarted.Subscribe(Bind(this, [this] { SetHandbrakeValue(true); }));
    vehicles.Handbrake.onCanceled.Subscribe(Bind(this, [this] { SetHandbrakeValue(false); }));

    OnRelease(vehicles.ShiftGearUp, [this] { ShiftGearUp(); });
    OnRelease(vehicles.ShiftGearDown, [this] { ShiftGearDown(); });
    OnRelease(vehicles.FrontLights, [this] { EnableLightInput(); });
    OnRelease(vehicles.ResetVehiclePosition, [this] { ResetCar(); });
    OnRelease(vehicles.ChangeCamera, [this] { ChangeCamera(); });
    OnRelease(vehicles.Horn, [this] { HornSounds(); });
}

void MainInputManager::OnUIButtonActionDown(UIInputButtonAction action) {
    if (action == UIInputButtonAction::HANDBRAKE)
        SetHandbrakeValue(true);
    else if (action == UIInputButtonAction::NITRO)
        SetNitro(true);
}

void MainInputManager::OnUIButtonActionUp(UIInputButtonAction action) {
    LogInfo("OnUIButtonActionUp{}", EnumName(action));
    // Every enumerator is listed and there is no default, so a compiler can warn when a new one is
    // left out.
    switch (action) {
        using enum UIInputButtonAction;
    case HANDBRAKE: return SetHandbrakeValue(false);
    case NITRO: return SetNitro(false);
    case RESET_CAR: return ResetCar();
    case CHANGE_CAMERA: return ChangeCamera();
    case LIGHT: return EnableLight();
    case EMERGENCY_LIGHTS: return EmergencyLigh();
    case FLASHING_LIGHTS: return FlashingLights();
    case NEON_LIGHTS: return NeonLights();
    case HORN_SOUNDS: return HornSounds();
    case NONE:
    case PERMAMENT_HANDBRAKE: return;
    }
}

void MainInputManager::ChangeControlType() {
    // The type is set before the event is raised, so a listener that reads steerType already sees
    // the new one.
    steerType = static_cast<SteeringType>(SettingsAssistant::SteerType.Get());
    OnChangeControlType.Raise();
}

void MainInputManager::ResetCar() const {
    Signals::Vehicle.OnPlayerReset.Raise();
}

} // namespace game
