#pragma once

#include "game/vehicle/car/car_settings.h"
#include "game/world/cameras/orbit_camera.h"

namespace game {

/// Stored by number.
enum class FreeRideCameraState { NONE, FOLLOW_FAR, FOLLOW_CLOSE, HOOD, ORBIT_WITH_TARGET };

/// Trails a target, upright whatever that does, and stays clear of walls.
class FollowCamera final : public Component {
public:
    struct Settings {
        float distance = 7; ///< metres behind
        float height = 2;   ///< metres above
        float rotationDamping = 3.5f;
        float heightDamping = 3;
    };

    /// Starts right behind it.
    void Follow(Node& newTarget, const Settings& newSettings);

    LayerMask obstructionMask;

private:
    void LateUpdate() override;
    float Heading() const;

    Ref<Node> target;
    Settings settings;
    float yaw = 0;
    float level = 0; ///< the target's height, smoothed
};

/// Rides on a node of the car.
class HoodCameraController final : public Component {
public:
    Ref<Node> cameraTarget;

private:
    void LateUpdate() override;
};

/// The one camera of the city, and which of its drivers moves it. The player's choice is remembered.
class FreerideCameraManager final : public Component {
public:
    static inline Ref<FreerideCameraManager> ins;

    static FreerideCameraManager& Create();

    void InitializeCamera(CarSettings& car);
    void LoadSavedCamera();
    /// Without storing it.
    void ChangeCameraState(FreeRideCameraState state);
    void OnSelectNextCamera();
    /// Leaves the camera where it is, for something else to move.
    void DisableAllCams();

    void EnableNightLayer(bool isEnabled) const;
    void TogglePlayersNicknamesUILayer() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Camera> cam;
    Ref<FollowCamera> followCam;
    Ref<OrbitCamera> freerideCameraOrbit;
    Ref<HoodCameraController> hoodCameraController;
    Ref<CarSettings> vehicle;
    FreeRideCameraState freerideCameraState = FreeRideCameraState::NONE;
};

} // namespace game
