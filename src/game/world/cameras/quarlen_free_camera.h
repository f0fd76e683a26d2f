#pragma once

#include "engine/base/event.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// A camera that flies like a small body, so that it stops at walls, steered by the camera actions of the devices
/// and by the on-screen sticks. It obeys only while active; inactive, it neither moves nor pushes anything.
class QuarlenFreeCamera final : public Component {
public:
    static inline Ref<QuarlenFreeCamera> ins;

    void Activate();
    void Deactivate();
    /// Each in -1 to 1, along the camera's own axes.
    void OnMove(float leftRight, float forwardBackward, float upDown);
    void OnRotate(float LeftRight, float UpDown, float incline);

    bool IsInputMove() const;
    bool IsInputRotate() const;
    bool IsInputMoveOrRotate() const { return IsInputMove() || IsInputRotate(); }
    void LoadSettings();

    /// Into -180 to 180, then into the bounds.
    static float ClampAngle(float angle, float min, float max);

    bool blockIncline = true;
    float rotationConstraint = 80; ///< degrees of pitch and roll
    bool isActive = false;

    Event<bool> OnCameraIsActiveStateChanged;
    Event<> OnEndMove; ///< when moving and turning have both stopped

private:
    void Awake() override;
    void OnEnable() override { LoadSettings(); }
    void OnDestroy() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    Ref<Rigidbody> rb;
    Ref<Collider> bumper;
    float moveSensetivity = 0;
    float rotateSensetivity = 0;
    bool isMoveStarted = false;
};

} // namespace game
