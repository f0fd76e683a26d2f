#pragma once

#include "engine/physics/wheel_collider.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Two sets of grip for a tyre.
struct SetWheelCollidersParams {
    void SetDrift() const {
        wheelCollider->forwardFriction = {0.5f, 0.8f, 1.2f, 0.6f, 1};
        wheelCollider->sidewaysFriction = {0.7f, 1, 1.3f, 0.75f, 0.8f};
    }

    void SetDrag() const {
        wheelCollider->forwardFriction = {0.3f, 1.5f, 0.7f, 0.3f, 1.5f};
        wheelCollider->sidewaysFriction = {0.4f, 1.2f, 0.8f, 0.5f, 1.2f};
    }

    Ref<WheelCollider> wheelCollider;
};

/// Measures a wheel's spring, for inspection.
class WheelColliderAdditionalChecks : public Component {
public:
    Ref<WheelCollider> wheelCollider;
    float distance = 0; ///< metres
    float actualCompression = 0;

private:
    void Update() override;
};

/// Beside a wheel collider, pushes the body up on a hard hit.
class DampingColibrator : public Component {
public:
    float multiplyedForce = 0; ///< N for each metre of compression

private:
    void Update() override;
};

/// Moves a wheel's model with its collider, with some twist and camber.
class TestAxis : public Component {
public:
    void ApplyLocalPositionAdjustments(float forwardShift) {
        wheelModel->SetLocalPosition(wheelModel->LocalPosition() + axis::forward * forwardShift);
    }
    void SetRotationTwistSteerOffset(float angle) { twistSteerTwistOffset = isLeftWheel ? angle : -angle; }
    void SetRotationTwistCamberOffset(float angle) { twistSteerCamberOffset = isLeftWheel ? angle : -angle; }

    Ref<WheelCollider> wc;
    Ref<Node> wheelModel;
    Ref<Node> parrentView;
    bool isLeftWheel = false;

private:
    void FixedUpdate() override;

    float twistSteerTwistOffset = 0;
    float twistSteerCamberOffset = 0;
};

/// A bench for a rear axle: Q tucks the left wheel up into its arch and E pushes it down, W and S do the same on the
/// right, and each wheel's model twists and shifts with its travel, as on a trailing arm.
class LiftSuspension : public Component {
public:
    /// Moves the rest point of the spring and keeps its stiffness and damping.
    static void AdjustWheelTargetDistance(WheelCollider& wheel, float target) {
        wheel.suspensionSpring.targetPosition = target;
    }

    void UpdateWheelPose(const WheelCollider& collider, TestAxis& model, bool isLeftWheel) const;

    Ref<WheelCollider> wrl; ///< rear left
    Ref<WheelCollider> wrr; ///< rear right
    Ref<TestAxis> twaR;
    Ref<TestAxis> twaL;
    float maxForwardShift = 0.05f; ///< metres
    float twistLimit = 10;         ///< degrees
    float suspensionRange = 0.5f;  ///< metres

private:
    static constexpr float tuckedUp = 0.8f;
    static constexpr float pushedDown = 0.02f;

    void Update() override;
};

} // namespace game
