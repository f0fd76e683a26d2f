/*
 * Gives typed names to the maps and actions of one input asset. Each map has a struct derived from
 * MapView, whose reference members look up their actions by string once, during construction, so
 * later uses need no search. The views hold references and own nothing, so they are good only
 * while the object with the asset lives.
 */
#pragma once

#include "engine/input/actions/input_action_asset.h"
#include "game/prelude.h"

namespace game {

/// Everything that the player can do with a device (content/input_actions.json), by name: `actions.Vehicles.Throttle`.
/// Each instance has its own switches, listeners and overrides; the one that drives the game is `InputStateMashine`'s.
class BravikInputActions {
public:
    // What the map structs share. It holds a reference, so it must be given its map when it is
    // made and cannot be pointed at another later. The methods can be const because the switching
    // happens in the map, not in the view.
    struct MapView {
        void Enable() const { map.Enable(); }
        void Disable() const { map.Disable(); }
        bool IsEnabled() const { return map.IsEnabled(); }

        // A base is initialised before the members of the struct derived from it, so this is
        // already bound when their initialisers call `map[...]`.
        const InputActionMap& map;
    };

    // The strings must match the names in the json file; the member names are what the rest of the
    // code uses. After a rename in the file, only the string here has to follow.
    struct VehiclesActions : MapView {
        InputAction& Steering = map["Steering"];
        InputAction& Throttle = map["Throttle"];
        InputAction& ThrottleTrigger = map["ThrottleTrigger"];
        InputAction& Brake = map["Brake"];
        InputAction& ChangeCamera = map["ChangeCamera"];
        InputAction& ResetVehiclePosition = map["ResetVehiclePosition"];
        InputAction& FrontLights = map["FrontLights"];
        InputAction& ShiftGearUp = map["ShiftGearUp"];
        InputAction& ShiftGearDown = map["ShiftGearDown"];
        InputAction& Horn = map["Horn"];
        InputAction& Nitro = map["Nitro"];
        InputAction& Handbrake = map["Handbrake"];
    };

    struct SuspensionActions : MapView {
        InputAction& LiftBlow = map["LiftBlow"];
        InputAction& AllWheelJump = map["AllWheelJump"];
        InputAction& SideWheelsJump = map["SideWheelsJump"];
        InputAction& FrontBackWheelsJump = map["FrontBackWheelsJump"];
        InputAction& ActivateLiftALLSuspension = map["ActivateLiftALLSuspension"];
        InputAction& ActivateLiftBackLeftSuspension = map["ActivateLiftBackLeftSuspension"];
        InputAction& ActivateLiftBackRightSuspension = map["ActivateLiftBackRightSuspension"];
        InputAction& ActivateFrontLift = map["ActivateFrontLift"];
    };

    struct MainActions : MapView {
        InputAction& UIHorizontal = map["UIHorizontal"];
        InputAction& UIVertical = map["UIVertical"];
        InputAction& Pause = map["Pause"];
        InputAction& RoomChat = map["RoomChat"];
        InputAction& RoomPlayers = map["RoomPlayers"];
    };

    struct CameraActions : MapView {
        InputAction& CameraMove = map["CameraMove"];
        InputAction& CameraLook = map["CameraLook"];
        InputAction& CameraIncline = map["CameraIncline"];
        InputAction& Zoom = map["Zoom"];
        InputAction& CameraFlyUpDown = map["CameraFlyUpDown"];
        InputAction& ViewNearer = map["ViewNearer"];
    };

    struct UIActions : MapView {
        InputAction& Navigate = map["Navigate"];
        InputAction& Submit = map["Submit"];
        InputAction& Cancel = map["Cancel"];
        InputAction& Point = map["Point"];
        InputAction& Click = map["Click"];
        InputAction& ScrollWheel = map["ScrollWheel"];
        InputAction& MiddleClick = map["MiddleClick"];
        InputAction& RightClick = map["RightClick"];
        InputAction& TrackedDevicePosition = map["TrackedDevicePosition"];
        InputAction& TrackedDeviceOrientation = map["TrackedDeviceOrientation"];
    };

    struct TransformGizmosActions : MapView {
        InputAction& MoveState = map["MoveState"];
        InputAction& RotateState = map["RotateState"];
        InputAction& ScaleState = map["ScaleState"];
        InputAction& LocalWorldSpace = map["LocalWorldSpace"];
    };

    // Submit and Cancel are looked up in this map, so they are separate from the actions of the
    // same names in UIActions.
    struct GameplayActionsActions : MapView {
        InputAction& Submit = map["Submit"];
        InputAction& Cancel = map["Cancel"];
        InputAction& Leaderboard = map["Leaderboard"];
    };

    // Both names also occur in SuspensionActions, but these come from the dance map, which has its
    // own switch.
    struct DanceModeActions : MapView {
        InputAction& FrontBackWheelsJump = map["FrontBackWheelsJump"];
        InputAction& SideWheelsJump = map["SideWheelsJump"];
    };

    /// Everything starts disabled. An error when the file lacks one of the maps or actions.
    BravikInputActions();

    // Acts on the asset as a whole. To switch a single map, go through its view, as in
    // `actions.UI.Disable()`.
    void Enable() const { asset.Enable(); }
    void Disable() const { asset.Disable(); }

    // Must stay declared before the views: members are initialised in the order of declaration,
    // and each initialiser below reads this asset.
    const InputActionAsset asset;
    // The outer braces make the view and the inner ones its MapView base; the actions then come
    // from their default initialisers.
    const VehiclesActions Vehicles{{asset["Vehicles"]}};
    const SuspensionActions Suspension{{asset["Suspension"]}};
    const MainActions Main{{asset["Main"]}};
    const CameraActions Camera{{asset["Camera"]}};
    const UIActions UI{{asset["UI"]}};
    const TransformGizmosActions TransformGizmos{{asset["TransformGizmos"]}};
    const GameplayActionsActions GameplayActions{{asset["GameplayActions"]}};
    const DanceModeActions DanceMode{{asset["DanceMode"]}};
};

} // namespace game
