#pragma once

#include "engine/async/tween/tween.h"
#include "engine/scene/node.h"
#include "game/core/records/build/axes.h"
#include "game/prelude.h"

/// Hydraulics for a model with no physics, which move its nodes directly.

namespace game {

class NewFrontSuspensionController : public Component {
public:
    void SetupSide(WheelSide wheelSide, float speed) {
        side = wheelSide;
        speedLifting = speed;
    }
    /// Takes the holder's place for the one at rest.
    void SetWheel(Node& holder);

    /// Down, and then up again.
    void Hop();
    void SuspensionUp();
    void ShowLiftDownLimit() { rimParrent->SetLocalPosition(LiftUpPos()); }
    void ShowLiftUpLimit() { rimParrent->SetLocalPosition(LiftDownPos()); }
    // One frame of each
    void LiftDown() { Step(LiftDownPos(), 1); }
    void LiftUp() { Step(LiftUpPos(), 1); }
    void LiftBlow(float input) { Step(input > 0 ? LiftDownPos() : LiftUpPos(), 2 * std::abs(input)); }

    float wheelHopHeight = 0.14f;
    float liftDownPosition = 0;
    float liftUpPosition = 0;
    float speedLifting = 6;
    WheelSide side = WheelSide::NONE;

private:
    Vec3 LiftDownPos() const { return hopWheelPosition + axis::up * liftUpPosition; }
    Vec3 LiftUpPos() const { return defaultWheelPosition + axis::up * liftDownPosition; }
    void Step(Vec3 goal, float strength);

    Ref<Node> rimParrent;
    Vec3 defaultWheelPosition;
    Vec3 hopWheelPosition;
    Tween moving;
};

/// Raises and rolls a body, a side at a time.
class NewBackSuspension : public Component {
public:
    /// Degrees of roll towards the right.
    float CalcuateCurrentRotatiionOfBody(float left, float right) { return currentAngle = right - left; }
    // One frame of each
    void Up(WheelSide side) { Move(side, bodyRotateAngleLimit); }
    void Down(WheelSide side) { Move(side, 0); }
    /// From 0 to 1.
    float GetBiggerHeight() const {
        return InverseLerp(0, bodyRotateAngleLimit, std::max(currentRotationLeft, currentRotationRight));
    }

    Ref<Node> body;
    float bodyRotateAngleLimit = 0;
    float maxBodyHight = 0.6f;
    float speedLifting = 1.27f;

private:
    void Start() override { defaultPos = body->LocalPosition().y; }

    void Move(WheelSide side, float goal);

    float defaultPos = 0;
    float currentAngle = 0;
    float currentRotationLeft = 0;
    float currentRotationRight = 0;
};

} // namespace game
