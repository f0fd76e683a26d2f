#pragma once

#include "engine/scene/node.h"
#include "game/core/records/build/axes.h"
#include "game/core/records/vehicles/dance_moves.h"
#include "game/prelude.h"

namespace game {

class BaseSuspensionController;
class IVehicleController;
class MainInputManager;
class MyVehicleController;
class VehicleLights;
class VehicleNeonTuner;
class VehicleSFX;

/// The switches of a car, for whoever works them: a player, a bot, a contest or the network. It also lights the
/// brake and reversing lamps.
class BaseVehicleInput : public Component {
public:
    void Init(IVehicleController& vehicleController, MyVehicleController& vehicle);

    // With no value, each of these toggles.
    void ActivateTailLights(std::optional<bool> on = {});
    void EnableNeonLights(std::optional<bool> on = {});
    void EnableFlashingLights(std::optional<bool> on = {});
    void EnableEmergencyLight(std::optional<bool> on = {});

    void PlayHornSound();
    /// Starts the engine, or stops it so that a contest's music is heard; a pedal starts it again as ever.
    void ActiveCarEngine(bool on);
    void EnableDisableEsp(bool isActive);
    void Handbrake(bool on);
    void ResetVehicle();

    void FrontHop() { HopWheels(WheelSide::TWO, WheelSide::NONE); }
    void BackHop() { HopWheels(WheelSide::NONE, WheelSide::TWO); }
    // These two are diagonal.
    void RightHop() { HopWheels(WheelSide::LEFT, WheelSide::RIGHT); }
    void LeftHop() { HopWheels(WheelSide::RIGHT, WheelSide::LEFT); }
    void FullHop() { HopWheels(WheelSide::TWO, WheelSide::TWO); }
    void Hop(DanceMoves move);

protected:
    bool IsInitialized() const { return static_cast<bool>(controller); }
    /// For a bridge that the player works: lamps, neon, horn and reset follow the input hub, until `StopListening`.
    void ListenToSwitches();
    void StopListening();

    Ref<IVehicleController> controller;
    Ref<MyVehicleController> myVehicle;
    Ref<VehicleLights> lights;
    Ref<VehicleNeonTuner> neonTuner;

private:
    void SetStatusBrakingLights(bool braking);
    void SetStatusRearDrive(bool reversing);
    void HopWheels(WheelSide front, WheelSide back);

    Ref<VehicleSFX> sfx;
};

/// Of another player's car, whose messages call its actions.
class RemoteVehicleInput : public BaseVehicleInput {};

} // namespace game
