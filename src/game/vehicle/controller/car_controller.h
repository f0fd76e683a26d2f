#pragma once

#include "game/vehicle/controller/car_configs.h"
#include "game/vehicle/controller/car_control.h"
#include "game/vehicle/controller/vehicle_controller.h"
#include "game/vehicle/damage/damageable_object.h"

namespace game {

/// Turns the driver's controls into torque, braking and steering at the wheels: engine, turbo, nitro, gearbox and
/// the driver's aids. Lights, sounds and instruments only read it.
///
/// After replacing `engine`, `gearbox` or `nitro`, call `InitEngine`, `AwakeTransmition` or `InitNitro`.
class CarController : public VehicleController {
public:
    static constexpr int reverseGear = -1;
    static constexpr int neutralGear = 0;

    /// Cranks for `startEngineDellay`. Pressing a pedal does this by itself.
    void StartEngine(bool stopsWhenIdle);
    void StopEngine();
    /// Takes up a new engine preset.
    void InitEngine() { AwakeEngine(); }
    void AwakeEngine();
    void InitNitro() { boostAmount = nitro.boostAmount; }
    bool IsNitroPressureRelease() const { return engineLoad == 0 && inBoost; }
    float MaxRPM() const { return engine.maxRPM; }
    float MinRPM() const { return engine.minRPM; }
    /// The share of its health that the engine has left; 1 without a source of damage.
    float EngineHealth() const;

    void AwakeTransmition();
    void RefreshDriveWheels();
    int CurrentGear() const { return currentGear; }
    /// Counted from reverse, which is 0.
    int CurrentGearIndex() const { return currentGear + 1; }
    void SetCurrentGear(int gear);
    // Both are ignored while a shift is under way.
    void NextGear();
    void PrevGear();
    bool InChangeGear() const { return changeGearTimer > 0; }
    /// Seconds left in the shift under way.
    float ChangeGearTimer() const { return changeGearTimer; }
    /// Reverse, neutral, then the forward gears; with the main ratio.
    const std::vector<float>& AllGearsRatio() const { return allGearsRatio; }

    /// Where the driving values come from; without one, or while blocked, they all read as zero.
    const std::shared_ptr<const ICarControl>& CarControl() const { return carControl; }
    void SetCarControl(std::shared_ptr<const ICarControl> control) { carControl = std::move(control); }
    /// Steering and the driver's aids; a change counts from the next step.
    SteerConfig& Steer() { return steer; }
    const SteerConfig& Steer() const { return steer; }

    bool InHandBrake() const { return IsControlled() && carControl->HandBrake(); }
    float HorizontalControl() const { return IsControlled() ? carControl->Horizontal() : 0; }

    void ResetVehicle() override;

    // As of the latest step
    bool EngineIsOn() const { return engineIsOn; }
    /// While the starter turns, or the next press of a pedal retries it.
    bool IsStarting() const { return starterClock.has_value(); }
    float EngineRPM() const { return engineRPM; }
    /// Revs it to `rpm` until the next step moves it on, as when an engine is tried out at rest.
    void SetEngineRPM(float rpm);
    float TargetRPM() const { return targetRPM; }
    /// -1 to 1: how hard the engine pulls.
    float EngineLoad() const { return engineLoad; }
    bool InCutOff() const { return inCutOff; }
    float CutOffTimer() const { return cutOffTimer; }
    /// The throttle that the engine is given, after reverse swaps the pedals.
    float CurrentAcceleration() const { return currentAcceleration; }
    float CurrentBrake() const { return currentBrake; }
    /// 0 to 1.
    float CurrentTurbo() const { return currentTurbo; }
    /// Seconds of nitro left.
    float BoostAmount() const { return boostAmount; }
    bool InBoost() const { return inBoost; }
    /// N m, for each driven wheel.
    float MaxMotorTorque() const { return maxMotorTorque; }
    float TCSMultiplayer() const { return tcsMultiplayer; }
    float CurrentSteerAngle() const { return currentSteerAngle; }
    float PrevSteerAngle() const { return prevSteerAngle; }
    /// The largest share of the steering that any wheel takes.
    float WheelMaxSteerAngle() const { return wheelMaxSteerAngle; }
    bool ABSIsActive() const { return absIsActive; }
    const std::vector<Ref<Wheel>>& DriveWheels() const { return driveWheels; }
    const std::vector<Ref<Wheel>>& SteeringWheels() const { return steeringWheels; }

    // Settings
    bool blockControl = false;
    EngineConfig engine;
    GearboxConfig gearbox;
    NitroConfig nitro;
    bool startEngineInAwake = false;
    float startEngineDellay = 0.5f; ///< seconds
    float delayInSecondsToAutodisableEngine = 10;
    bool isForcedNeutralGearbox = false;
    Ref<Node> steerWheel;                         ///< in the cabin, if it has one that turns
    float steerWheelMaxAngle = 0;                 ///< degrees that it turns at full lock
    Ref<DamageableObject> engineDamageableObject; ///< a worn engine may fail to start

    Event<float> OnStartEngineAction; ///< with the seconds of cranking
    Event<> OnStopEngineAction;
    Event<> BackFireAction;
    Event<int> OnChangeGearAction;
    Event<bool> OnBrakingStatusChanged;
    Event<bool> OnRearDriveStatusChanged;
    Callback<bool> OnSetEngineSoundActiveCallback;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void Update() override { DoStartEngine(); }

    bool IsControlled() const { return carControl && !blockControl; }

    std::shared_ptr<const ICarControl> carControl;
    SteerConfig steer;
    void UpdateBrakes();
    void RaiseStatusEvents();

    void DoStartEngine();
    void CheckSpeedToStopEngine();
    void UpdateEngine();
    void WaitForPedal();
    void ReadPedals();
    void UpdateTractionControl();
    void UpdateCutOff();
    void FollowWheels();
    void UpdateTurbo();
    void BoostUpdate();
    void TryBackfire();

    int TopGear() const { return static_cast<int>(allGearsRatio.size()) - 2; }
    float Ratio(int gear) const { return allGearsRatio.at(gear + 1); }
    void UpdateTransmission();
    float DriveTorque() const;
    void ApplyDriveTorque(float torque);
    void ShiftAutomatically();
    bool WantsLowerGear() const;

    void UpdateSteering();
    bool IsSteeringGrounded() const;
    void HelpAngularVelocity();
    void HelpBurnoutTurn();

    bool engineIsOn = false;
    float engineRPM = 0;
    float targetRPM = 0;
    float engineLoad = 0;
    bool inCutOff = false;
    float currentAcceleration = 0;
    float currentBrake = 0;
    float currentTurbo = 0;
    float boostAmount = 0;
    bool inBoost = false;
    float currentSteerAngle = 0;
    float wheelMaxSteerAngle = 0;
    bool absIsActive = false;
    std::vector<Ref<Wheel>> driveWheels;

    std::optional<float> starterClock; ///< seconds, while cranking
    std::optional<Task<>> idleWatch;
    float idleSecondsLeft = 0;
    float maxMotorTorque = 0; ///< for each driven wheel
    float cutOffTimer = 0;
    float tcsMultiplayer = 1;
    float boostCooldownSeconds = 0;
    bool isBoostCooldownActive = false;

    int currentGear = neutralGear;
    float changeGearTimer = 0;
    std::vector<float> allGearsRatio{0, 0};

    std::vector<Ref<Wheel>> steeringWheels;
    float prevSteerAngle = 0;
    float steerWheelStartXAngle = 0;

    bool lastIsBraking = false;
    bool lastIsRearDrive = false;
};

} // namespace game
