#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Turns its rotor, and swings round to a new wind every so often.
class WindTurbineSimulation final : public Component {
public:
    Ref<Node> rotor;
    float minRotationSpeed = 100; ///< degrees a second
    float maxRotationSpeed = 300;
    float directionChangeInterval = 5; ///< seconds

private:
    void Start() override { ChangeWindDirection(); }
    void Update() override;
    void ChangeWindDirection();

    float currentRotationSpeed = 0;
};

/// Glides from one point to another, and then back or from the start again.
class LerpBetweenTwoPoints final : public Component {
public:
    Vec3 startPosition{20, 1, -66};
    Vec3 endPosition{20, 1, 6};
    float lerpSpeed = 1; ///< of the way, a second
    bool pingPong = false;

private:
    void Update() override;

    float lerpTime = 0;
    bool movingForward = true;
};

/// Stays at a point of another node, without turning with it.
class SetPosition final : public Component {
public:
    Ref<Node> targetTransform;
    Vec3 offsetPosition; ///< in the target's space

private:
    void OnEnable() override;
    void LateUpdate() override { GetNode().SetPosition(targetTransform->TransformPoint(offsetPosition)); }
};

/// Makes up for the scale of its parent.
class IndependentScale final : public Component {
public:
    Vec3 fixedScale{1};

private:
    void Update() override;
};

/// Marks the node that a point of a screen belongs to.
class UIPointSyncWithWorldObject final : public Component {};

/// Looks around with the mouse.
class MouseLookCamera final : public Component {
public:
    float lookSpeed = 15;

private:
    void Update() override;

    float rotationX = 0; ///< degrees to the right
    float rotationY = 0; ///< degrees up
};

} // namespace game
