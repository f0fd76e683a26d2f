#pragma once

#include "engine/base/event.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "game/core/records/build/axes.h"
#include "game/core/records/vehicles/dance_moves.h"
#include "game/input/hub/input_kinds.h"
#include "game/prelude.h"
#include "game/ui/controls/menu_axes.h"

namespace engine {
class InputAction;
class InputDevice;
} // namespace engine

namespace game {

class BravikInputActions;

/// The input hub: turns devices and on-screen controls into plain values and events, and is the only way in which
/// gameplay hears of them. One lives for the whole run (`InputStateMashine::Start`) and is reached through `ins`.
/// Commands such as gears, lights and pause act on the release of their button.
class MainInputManager : public Component, public MenuAxes {
public:
    static inline Ref<MainInputManager> ins;

    /// Listens to these actions from now on. Calling it again doubles nothing.
    void InitActions(std::shared_ptr<BravikInputActions> actions);
    const BravikInputActions& Actions() const { return *inputActions; }
    /// Unset until the player has touched one.
    Ref<const InputDevice> GetLastUsedDevice() const { return lastUsedDevice; }

    // Driving

    /// Keys, stick and on-screen arrows together, from -1 (left) to 1.
    float GetSteerInput() const { return std::clamp(steeringInput + touchSteering, -1.0f, 1.0f); }
    float SteeringInput() const { return steeringInput; }
    float TouchSteering() const { return touchSteering; }
    float TouchThrottle() const { return touchThrottle; }
    float TouchBrakeReverse() const { return touchBrakeReverse; }
    float GetScreenSteeringWheelInput() const { return std::clamp(steerWheelInput, -1.0f, 1.0f); }
    float GetAccelerometerSteerInput() const { return std::clamp(accelerometerSteerinput, -1.0f, 1.0f); }
    /// Up to 2, with a key and the pedal both down.
    float GetThrottleInput() const { return throttleInput + touchThrottle; }
    /// Negative while braking, down to -2.
    float GetBrakeReverseInput() const { return touchBrakeReverse - brakeReverseInput; }
    float GetThrottleBrakeInput() const { return GetThrottleInput() + GetBrakeReverseInput(); }
    float GetHandbrakeInput() const { return handbrake; }

    void SetHandbrakeValue(bool on) { handbrake = on ? 1 : 0; }
    void SetNitro(bool on) { isActiveNitro = on; }
    // What gameplay and the tests feed in as if from devices.
    void UpdateSteerInput(float value) { steeringInput = value; }
    void SetThrottleInput(float value) { throttleInput = value; }
    void SetBrakeReverseInput(float value) { brakeReverseInput = value; }
    // The on-screen controls write these, and the hub never resets them.
    void SetTouchSteering(float value) { touchSteering = value; }
    void SetTouchThrottle(float value) { touchThrottle = value; }
    void SetTouchBrakeReverse(float value) { touchBrakeReverse = value; } ///< -1 while pressed
    void OnUIButtonActionDown(UIInputButtonAction action);
    void OnUIButtonActionUp(UIInputButtonAction action);
    /// Takes up the stored steering type.
    void ChangeControlType();

    void ChangeCamera() const { OnChangeCamera.Raise(); }
    void EnableLight() const { OnEnableLight.Raise(); }
    void EmergencyLigh() const { OnEnableEmergencyLight.Raise(); }
    void FlashingLights() const { OnEnableFlashingLights.Raise(); }
    void NeonLights() const { OnEnableNeonLights.Raise(); }
    void HornSounds() const { OnEnableHornSound.Raise(); }
    void EspEnableDisable(bool on) const { OnEnableDisableEsp.Raise(on); }
    void ShiftGearUp() const { OnGearUp.Raise(); }
    void ShiftGearDown() const { OnGearDown.Raise(); }
    void EngineNitro() const { OnActivateEngineNitro.Raise(); }
    /// Raises `Signals::Vehicle.OnPlayerReset`.
    void ResetCar() const;

    SteeringType steerType = SteeringType::BUTTONS;
    float accelerometerSensetivity = 1;
    bool isActiveNitro = false;

    float steerWheelInput = 0;

    Event<> OnChangeCamera;
    Event<> OnChangeControlType;
    Event<> OnEnableLight;
    Event<> OnEnableEmergencyLight;
    Event<> OnEnableFlashingLights;
    Event<> OnEnableNeonLights;
    Event<> OnEnableHornSound;
    Event<bool> OnEnableDisableEsp;
    Event<> OnGearUp;
    Event<> OnGearDown;
    Event<> OnActivateEngineNitro;

    // Hydraulics

    /// For the on-screen sticks: above 0 lifts, below 0 drops, and 0 does nothing.
    void InputFrontLift(float value) const { MoveFront(WheelSide::TWO, value); }
    void InputBackLift(float value) const { MoveBack(WheelSide::TWO, value); }
    void InputBackLeftLift(float value) const { MoveBack(WheelSide::LEFT, value); }
    void InputBackRightLift(float value) const { MoveBack(WheelSide::RIGHT, value); }
    /// Moves the wheels whose modifier buttons are held.
    void SetGamepadStickValue(float y) const;
    /// One step of an on-screen switch, or its hop.
    void UISuspensionActionDown(SuspensionHandlerButton type, WheelSide side, bool isDown, bool isHop);
    void Hop(SuspensionHandlerButton button, WheelSide side) const;

    /// With the stick's value: positive for a lift, negative for a blow.
    Event<WheelSide, float> OnFrontLift;
    Event<WheelSide, float> OnFrontBlow;
    Event<WheelSide, float> OnBackLift;
    Event<WheelSide, float> OnBackBlow;

    /// With one step: -1 for a lift, 1 for a blow.
    Event<WheelSide, float> OnAdditiveFrontLift;
    Event<WheelSide, float> OnAdditiveFrontBlow;
    Event<WheelSide, float> OnAdditiveBackLift;
    Event<WheelSide, float> OnAdditiveBackBlow;

    Event<> OnFrontLeftHop;
    Event<> OnFrontRightHop;
    Event<> OnRearLeftHop;
    Event<> OnRearRightHop;
    /// Follows the wheels' events when a key or the direction pad made the hop.
    Event<DanceMoves> OnHopButtonPressed;

    // Camera

    bool IsCameraMoving() const { return cameraMoveHorizontal != Vec2() || camMoveUpDown != 0; }
    bool IsCameraRotate() const { return cameraLook != Vec2() || camRotateIncline != 0; }
    /// Pitch and yaw, from the camera pad and the devices together.
    Vec2 GetCameraRotateInput() const { return cameraTouchInput + Vec2(-cameraLook.y, cameraLook.x); }

    Vec2 cameraMoveHorizontal;
    Vec2 cameraLook;
    float camMoveUpDown = 0;
    float camRotateIncline = 0;
    /// For a camera that looks from a fixed side: above 0 it comes nearer, below 0 it backs away.
    float viewNearer = 0;

    // The on-screen camera pad writes these.
    void SetCameraRotateInput(Vec2 value) { cameraTouchInput = value; }
    void SetTouchZoom(float value) { touchZoom = value; }
    float GetTouchZoom() const { return touchZoom; }

    // Menus and events

    float GetUIHorizontalAxis() const override;
    float GetUIVerticalAxis() const override;
    double GetUIHorizontalValue() const { return GetUIHorizontalAxis(); }
    double GetUIVerticalValue() const { return GetUIVerticalAxis(); }
    bool AnyNavigationAxisPushed() const;
    void StartHoldSubmit();
    void StopHoldSubmit() { submitHoldTime.reset(); }

    Event<> OnUIHorizontalNext;
    Event<> OnUIHorizontalPrevious;
    Event<> OnBackButtonPressed;
    Event<> OnGameplayPause;
    /// The chat and the player list of a room, while the player drives in one.
    Event<> OnRoomChat;
    Event<> OnRoomPlayers;
    Event<> OnGameplaySubmitDown;
    Event<> OnGameplayLeaderboardButtonDown;
    /// In every frame from when submit has been held long enough until it is let go.
    Event<> OnGameplaySubmitAfterHold;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnInputEvent(const InputDevice& device);

    void Follow(InputAction& action, float& value);
    void Follow(InputAction& action, Vec2& value);
    void Follow(InputAction& action, bool& held);
    void OnRelease(InputAction& action, std::function<void()> command);
    /// These heed only a key that was pressed for the screens in front (`NewestCoveringScreen`).
    void OnScreenPress(InputAction& action, std::function<void()> command, bool confirms);
    void OnScreenRelease(InputAction& action, std::function<void()> command);

    void ListenToDriving();
    void EnableLightInput() const { EnableLight(); }
    void ListenToSuspension();
    void ListenToCamera();
    void ListenToMenus();

    void MoveFront(WheelSide side, float value) const;
    void MoveBack(WheelSide side, float value) const;
    void Dance(DanceMoves move) const;

    void CheckSubmitHold();
    void CheckMenuStep();

    std::shared_ptr<BravikInputActions> inputActions;
    Ref<const InputDevice> lastUsedDevice;

    float handbrake = 0;
    float accelerometerSteerinput = 0;

    float steeringInput = 0;     ///< from devices
    float throttleInput = 0;     ///< from devices
    float brakeReverseInput = 0; ///< from devices; positive while pressed
    float touchSteering = 0;
    float touchThrottle = 0;
    float touchBrakeReverse = 0;

    Vec2 cameraTouchInput;
    float touchZoom = 0;

    bool gamepadLiftALLSuspensionModificator = false;
    bool gamepadLiftLeftBackSuspensionModificator = false;
    bool gamepadLiftRightBackSuspensionModificator = false;
    bool activateFrontLiftGamepad = false;
    long switchHeldUntilFrame = -1;

    bool horizontalAxisInUse = false;
    std::optional<float> submitHoldTime; ///< seconds, while submit is held
};

} // namespace game
