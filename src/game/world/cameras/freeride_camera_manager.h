#pragma once

#include "game/core/layers.h"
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

/// Keeps its camera's far plane where the player's settings put it.
class CameraSettings final : public Component {
private:
    void OnEnable() override;
};

/// The one camera of the city, and which of its drivers moves it. The player's choice is remembered; the other
/// ways of setting a state (events, the cinematic camera) leave it alone, so `LoadSavedCamera` brings it back.
class FreerideCameraManager final : public Component {
public:
    static inline Ref<FreerideCameraManager> ins;

    static FreerideCameraManager& Create();
    static Layer GetNightLayer() { return layers::night; }

    void InitializeCamera(CarSettings& car);
    void LoadSavedCamera();
    /// Without storing it.
    void ChangeCameraState(FreeRideCameraState state);
    void OnSelectNextCamera();
    void EnableOrbitCam() { ChangeCameraState(FreeRideCameraState::ORBIT_WITH_TARGET); }
    void DisableAllCams() { ChangeCameraState(FreeRideCameraState::NONE); }
    /// Stands the rig still at that pose.
    void EnableStaticCamera(const Node& camPos);
    /// Leaves the camera to the free camera of photographs.
    void EnableDisableCinematicCamera() { DisableAllCams(); }
    void SetLens(float fieldOfView) const { cam->lens.fieldOfView = fieldOfView; }

    void EnableNightLayer(bool isEnabled) const;
    void TogglePlayersNicknamesUILayer() const;

    FreeRideCameraState State() const { return freerideCameraState; }
    Camera& GetCamera() const { return *cam; }
    Ref<Node> CurrentVehicleCenterView();

    float fixedCordinateForMove = 0.2f;
    float moveMultipler = 0.45f;
    float rotateMultipler = 0.85f;
    float defaultFieldOfViewOrbit = 75;
    float GetCord() const { return fixedCordinateForMove * moveMultipler; }
    float GetRotateCord() const { return fixedCordinateForMove * rotateMultipler; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void ApplyCamState();
    Ref<Node> HoodView();

    Ref<Camera> cam;
    Ref<FollowCamera> followCam;
    Ref<OrbitCamera> freerideCameraOrbit;
    Ref<HoodCameraController> hoodCameraController;
    Ref<CarSettings> vehicle;
    Ref<Node> currentVehicleCenterView;
    Ref<Node> currentCamHoodView;
    FreeRideCameraState freerideCameraState = FreeRideCameraState::FOLLOW_CLOSE;
};

} // namespace game
