/*
 * Sets up the single hub and provides the Follow and OnRelease helpers through which the other
 * input code subscribes to actions. Follow copies an action's state into a field for polling, and
 * OnRelease runs a command when a button is let go. InitActions attaches the listeners, and Update
 * then drives what needs a check in every frame: the submit hold, the accelerometer and menu
 * steps.
 */
#include "game/input/hub/main_input_manager.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "game/core/storage/settings_assistant.h"
#include "game/input/bravik_input_actions.h"

namespace game {

void MainInputManager::InitActions(std::shared_ptr<BravikInputActions> actions) {
    // The exchange stores the new set before comparing the old one with it, because the ListenTo
    // methods below read inputActions. The same set again returns here, before a second round of
    // subscriptions.
    if (std::exchange(inputActions, actions) == actions)
        return;
    ListenToDriving();
    ListenToCamera();
    ListenToSuspension();
    ListenToMenus();
}

void MainInputManager::Awake() {
    // A second hub removes itself before it can replace ins or MenuAxes::current.
    if (ins) {
        GetNode().Destroy();
        return;
    }
    ins = this;
    MenuAxes::current = this;
    GetNode().KeepAcrossScenes();
    steerType = static_cast<SteeringType>(SettingsAssistant::SteerType.Get());
    accelerometerSensetivity = SettingsAssistant::AccelerometerSensetivity.Get();
}

void MainInputManager::OnEnable() {
    Input::Get().onDeviceEvent.Subscribe(Bind(this, &MainInputManager::OnInputEvent));
}

void MainInputManager::OnDisable() {
    Input::Get().onDeviceEvent.UnsubscribeAll(*this);
}

void MainInputManager::Update() {
    CheckSubmitHold();
    // The product is stored unclamped and limited by the getter: a tilt of 0.6 with sensitivity 2
    // gives 1.2, which is read as 1.
    if (steerType == SteeringType::ACCELEROMETER)
        accelerometerSteerinput = Input::Get().Acceleration().x * accelerometerSensetivity;
    CheckMenuStep();
}

void MainInputManager::OnInputEvent(const InputDevice& device) {
    lastUsedDevice = device;
}

// An action reads as zero by the time it is canceled, so one listener serves both phases.
void MainInputManager::Follow(InputAction& action, float& value) {
    // The listener writes through a captured reference, so value must outlive the subscription.
    // The callers pass fields of the hub.
    const auto copy = Bind(this, [&value](const InputAction& source) { value = source.ReadFloat(); });
    action.onPerformed.Subscribe(copy);
    action.onCanceled.Subscribe(copy);
}

void MainInputManager::Follow(InputAction& action, Vec2& value) {
    const auto copy = Bind(this, [&value](const InputAction& source) { value = source.ReadVec2(); });
    action.onPerformed.Subscribe(copy);
    action.onCanceled.Subscribe(copy);
}

void MainInputManager::Follow(InputAction& action, bool& held) {
    action.onStarted.Subscribe(Bind(this, [&held] { held = true; }));
    action.onCanceled.Subscribe(Bind(this, [&held] { held = false; }));
}

void MainInputManager::OnRelease(InputAction& action, std::function<void()> command) {
    // Switching an action off cancels it too, but pausing with a finger on R must not reset the car.
    action.onCanceled.Subscribe(Bind(this, [command = std::move(command)](const InputAction& source) {
        // This relies on IsEnabled already being false when a switch-off causes the cancel.
        if (source.IsEnabled())
            command();
    }));
}

void MainInputManager::ListenToCamera() {
    const auto& camera = inputActions->Camera;
    Follow(camera.CameraMove, cameraMoveHorizontal);
    Follow(camera.CameraFlyUpDown, camMoveUpDown);
    Follow(camera.CameraIncline, camRotateIncline);
    Follow(camera.CameraLook, cameraLook);
    Follow(camera.ViewNearer, viewNearer);
}

} // namespace game
