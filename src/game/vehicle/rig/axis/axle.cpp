/*
 * Makes a beam axle follow its two wheels by turning their height difference into a roll angle.
 * `Axle` reads wheel axes and also spins the wheel views, while `NewAxle` reads colliders and also
 * raises itself, measuring from a helper node that it creates in `Awake`.
 */
#include "game/vehicle/rig/axis/axle.h"

#include "engine/async/time.h"

namespace game {
namespace {

constexpr float degreesPerRpmSecond = 6;

// The slope is scaled in proportion, with no arctangent: a right wheel 0.1 higher over a distance
// of 1.5 gives 0.1 / 1.5 * 45 = 3 degrees. A distance of zero gives no tilt instead of a division
// by zero.
Quat Tilt(Vec3 left, Vec3 right, float distance, float multiplier) {
    return AngleAxis(distance > 0 ? (right.y - left.y) / distance * multiplier : 0, axis::forward);
}

} // namespace

Vec3 Axle::GetWheelPostion(WheelSide side) const {
    if (side != WheelSide::LEFT && side != WheelSide::RIGHT)
        return {};
    return (side == WheelSide::LEFT ? leftWheelAxis : rightWheelAxis)->GetWheelWorldPositionWithOffset();
}

void Axle::LateUpdate() {
    const Vec3 left = GetWheelPostion(WheelSide::LEFT);
    const Vec3 right = GetWheelPostion(WheelSide::RIGHT);
    GetNode().SetLocalRotation(Tilt(left, right, glm::distance(left, right), angleMultiplier));
    const Vec3 spinPerRpm = axis::right * degreesPerRpmSecond * Time::Delta();
    leftWheelView->Rotate(spinPerRpm * leftWheelAxis->GetColliderRpm());
    rightWheelView->Rotate(spinPerRpm * rightWheelAxis->GetColliderRpm());
}

void NewAxle::Awake() {
    // The helper is a sibling, not a child, so the axle's own movement never feeds back into the
    // heights measured from it.
    transformHelper = GetNode().Parent()->AddChild("AxleTransformHelper", GetNode().LocalPosition());
    distance = glm::distance(leftWheelCollider->WorldPose().position, rightWheelCollider->WorldPose().position);
}

void NewAxle::LateUpdate() {
    const Vec3 left = transformHelper->InverseTransformPoint(leftWheelCollider->WorldPose().position);
    const Vec3 right = transformHelper->InverseTransformPoint(rightWheelCollider->WorldPose().position);
    GetNode().SetLocalPosition(transformHelper->LocalPosition() + axis::up * (left.y + right.y) / 2.0f);
    GetNode().SetLocalRotation(Tilt(left, right, distance, angleMultiplier));
}

} // namespace game
