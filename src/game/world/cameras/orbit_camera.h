#pragma once

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

enum class CameraMovingType {
    ORBIT,
    OVAL, ///< squeezed along the world's axes, to hug a car that stands at the origin
};

struct CameraOrbitPreset {
    Vec3 targetCenterOffset{0, 1, 0};
    Vec2 distanceRestrictions{3, 10};
    CameraMovingType cameraMovingType = CameraMovingType::OVAL;
};

/// Circles the camera on its node around a target, as the player turns and zooms it. Angles are degrees.
class OrbitCamera : public Component {
public:
    /// The heading of a unit direction on the ground.
    static float GetAngle(Vec2 direction);

    void SetTarget(Node& newTarget, CameraMovingType movementType);
    void RemoveCurrentTarget();
    void SetPressetData(const CameraOrbitPreset& preset);
    void SetDefaultFov() const { regularCamera->lens.fieldOfView = defaultFov; }
    /// The orbit goes on from there.
    void SetCameraPositionAndRotation(Vec3 position, Quat rotation);

    float defaultFov = 60;
    Vec3 targetCenterOffset{0, 1, 0};
    Vec3 defaultCameraTarget;
    CameraMovingType movingType = CameraMovingType::ORBIT;
    Vec3 oval{0.5f, 0.6f, 0.6f};
    Vec2 distanceRestrictions{3, 10};
    float currentDistance = 5;
    float zoomSpeedTouch = 1;

    float focusRadius = 5;       ///< metres by which the focus may lag behind the target
    float focusCentering = 0.5f; ///< the share of that lag that it makes up in a second

    float rotationSensetivity = 45; ///< a second, at full input
    float lerpRotateSpeed = 18;
    Vec2 verticalAngleRestriction{2, 45};
    bool automaticRotation = false; ///< swings in behind a target that moves
    float alignDelay = 5;           ///< seconds after the player last turned it
    float alignSmoothRange = 45;

    bool cameraCollission = false;
    LayerMask obstructionMask = LayerMask::All();

private:
    void Awake() override;
    void LateUpdate() override;
    void UpdateFocusPoint();
    bool ManualRotation();
    bool AutomaticRotation();

    Ref<Camera> regularCamera;
    Ref<Node> target;
    Vec3 focusPoint;
    Vec3 previousFocusPoint;
    Vec2 orbitAngles{45, 0}; ///< pitch and yaw
    Vec2 currentInput;
    double lastManualRotationTime = -infinity;
};

/// Where a camera that wants to stand at `position` can, with nothing of those layers between it and `subject`.
Vec3 UnobstructedPosition(const Camera& camera, Vec3 subject, Vec3 position, Quat rotation, LayerMask obstacles);

} // namespace game
