/*
 * Lays the axle's node midway between the two wheels each frame, and measures how far a spring
 * reaches from the contact that its collider reports.
 */
#include "game/vehicle/suspension/wheels_angle.h"

#include "engine/base/log.h"

namespace game {
namespace {

float Compression(const WheelCollider& collider) {
    // A target of 0.6 caps the value at 0.4, which is then what a wheel in the air gives instead
    // of 1.
    const float limit = Clamp(1 - collider.suspensionSpring.targetPosition, 0.1f, 0.8f);
    return std::min(InverseLerp(0, collider.suspensionDistance, SpringLength(collider)), limit);
}

} // namespace

void WheelsAngle::Init(Ref<Wheel> leftWheel, Ref<Wheel> rightWheel, Node& vehicle) {
    left = leftWheel;
    right = rightWheel;
    vehicleTransform = vehicle;
}

float WheelsAngle::GetCompressionDifference() const {
    return Compression(*right->wheelCollider) - Compression(*left->wheelCollider);
}

void WheelsAngle::Update() {
    if (!vehicleTransform)
        return;
    if (!left || !right || !axle)
        return LogError("One of the components is missing!");

    const Vec3 leftEnd = left->GetWheelColliderWorldPostion();
    const Vec3 rightEnd = right->GetWheelColliderWorldPostion();
    // `LookRotation` points z along the axle; the quarter turn about up brings x there instead.
    axle->SetPose((leftEnd + rightEnd) / 2.0f,
                  LookRotation(leftEnd - rightEnd, vehicleTransform->Up()) * AngleAxis(90, axis::up));
}

float SpringLength(const WheelCollider& collider) {
    const std::optional<WheelHit>& hit = collider.GroundHit();
    const Node& top = collider.GetNode();
    // The hit point raised by the radius is the wheel's centre; only heights count.
    return hit ? std::abs(top.Position().y - (hit->point.y + top.Up().y * collider.radius))
               : collider.suspensionDistance;
}

} // namespace game
