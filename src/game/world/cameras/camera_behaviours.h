#pragma once

#include "engine/async/cancellation.h"
#include "engine/math/spline.h"
#include "game/world/cameras/freeride_camera_manager.h"

namespace game {

/// Moves the city's camera during an event, in place of the rig's drivers. The event calls `Init` once when it
/// begins and `Stop` once when it ends; what the player had chosen comes back with the rig's `LoadSavedCamera`.
class CameraBehaviour : public Component {
public:
    virtual void Init(FreerideCameraManager& manager) = 0;
    virtual void CameraUpdate() {}
    virtual void Stop() {}
};

/// Stands the camera at one pose.
class StaticCameraBehaviour final : public CameraBehaviour {
public:
    void Init(FreerideCameraManager& manager) override { manager.EnableStaticCamera(*position); }

    Ref<Node> position;
};

/// Cuts between fixed places every few seconds, looking at the player's car through a long lens.
class AnimatedCameraBehaviour final : public CameraBehaviour {
public:
    void Init(FreerideCameraManager& manager) override;
    /// To the next place.
    void CameraUpdate() override;
    /// Gives the camera back the field of view it had before.
    void Stop() override;
    /// At once, when running.
    void ChangePos() {
        if (isEnabled)
            CameraUpdate();
    }

    std::vector<Ref<Node>> positions;
    float switchPositionInterval = 3; ///< seconds
    bool IsInitialized = false;

private:
    void FixedUpdate() override;
    void LateUpdate() override;

    Ref<Camera> camera;
    Ref<Node> target;
    size_t currentPositionIndex = 0;
    bool isEnabled = false;
    double lastChangeTime = 0;
    std::optional<float> foundFieldOfView;
};

/// Sways the camera from side to side and up and down about a start pose.
class DynamicCameraBehavior final : public CameraBehaviour {
public:
    void Init(FreerideCameraManager& manager) override;
    void Stop() override;

    Ref<Node> startPos;
    float moveDistanceX = 10; ///< metres
    float moveDurationX = 5;  ///< seconds
    float moveDistanceY = 5;
    float moveDurationY = 2.5f;
    bool isMovingRight = true;
    bool isMovingUp = true;

private:
    void MoveHorizontally();
    void MoveVertically();

    Ref<Node> cameraTransform;
    bool isCurrentMovingRight = true;
    bool isCurrentMovingUp = true;
};

/// Glides the camera back and forth along a path, bobbing gently, and keeps it turned to something.
class DynamicSplineCameraBehavior final : public CameraBehaviour {
public:
    void Init(FreerideCameraManager& manager) override;
    void Stop() override { cancellationTokenSource.Cancel(); }

    Spline splineContainer;
    Ref<Node> trackingObj;
    float speed = 1;                      ///< metres a second along the path
    float distancePercentage = 0;         ///< where it starts, from 0 to 1
    float upDownShakingAnimation = 0.55f; ///< bobs a second
    float upDownShakingPower = 0.15f;     ///< metres
    float currentDistancePercentage = 0;

private:
    Task<> Glide(CancellationToken token);

    Ref<Node> cameraTransform;
    CancellationSource cancellationTokenSource;
};

/// Sweeps the camera once along a path during a race's countdown, and then hands back to the player's camera.
class RaceDynamicSplineCameraBehavior final : public CameraBehaviour {
public:
    /// The sweep takes the countdown, from `distancePercentage` to the end of the path.
    void Setup(Node& vehicle, float cameraMovementSeconds);
    void Init(FreerideCameraManager& manager) override;
    void Stop() override;

    Spline splineContainer;
    Ref<Node> trackingObj;
    float distancePercentage = 0;
    float currentDistancePercentage = 0;

private:
    Task<> Sweep(CancellationToken token);

    Ref<Node> cameraTransform;
    Ref<Node> vehicleTransform;
    Ref<FreerideCameraManager> cameraManager;
    float speed = 0;
    float splineLength = 0;
    CancellationSource cancellationTokenSource;
};

} // namespace game
