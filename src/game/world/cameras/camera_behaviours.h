#pragma once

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

} // namespace game
