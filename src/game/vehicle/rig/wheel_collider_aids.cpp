/*
 * Measures wheel springs, pushes the body up after hard hits and poses test wheel models.
 * `LiftSuspension` first turns held keys into target distances for the colliders, then casts a ray
 * down from each one and passes the resulting shift and twist to a `TestAxis`.
 */
#include "game/vehicle/rig/wheel_collider_aids.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/vehicle/suspension/wheels_angle.h"

namespace game {
namespace {

constexpr float hardHit = 5; ///< N for each kilogram of the body

} // namespace

void WheelColliderAdditionalChecks::Update() {
    distance = SpringLength(*wheelCollider);
    actualCompression = distance / wheelCollider->suspensionDistance;
}

void DampingColibrator::Update() {
    const WheelCollider& wheel = *GetNode().GetComponent<WheelCollider>();
    Rigidbody& body = *wheel.AttachedBody();
    // A wheel in the air has no hit and is skipped. For a body of 1500 kg, the force has to exceed
    // 7500 N.
    if (const auto& hit = wheel.GroundHit(); hit && hit->force > hardHit * body.Mass())
        body.AddForce(GetNode().Up() * hit->force / wheel.suspensionSpring.spring * multiplyedForce);
}

void TestAxis::FixedUpdate() {
    wheelModel->SetLocalEulerAngles({wc->motorTorque, twistSteerTwistOffset, twistSteerCamberOffset});
    wheelModel->SetLocalPosition(parrentView->InverseTransformPoint(wc->WorldPose().position));
}

void LiftSuspension::Update() {
    const InputDevice& keys = Input::Get().Keyboard();
    for (const auto& [key, wheel, target] : {std::tuple{"q", wrl, tuckedUp}, std::tuple{"e", wrl, pushedDown},
                                             std::tuple{"w", wrr, tuckedUp}, std::tuple{"s", wrr, pushedDown}})
        if (keys[key].pressed)
            AdjustWheelTargetDistance(*wheel, target);
    UpdateWheelPose(*wrl, *twaR, true);
    UpdateWheelPose(*wrr, *twaL, false);
}

void LiftSuspension::UpdateWheelPose(const WheelCollider& collider, TestAxis& model, bool isLeftWheel) const {
    const Node& top = collider.GetNode();
    // The ray reaches one radius beyond the range, because the wheel's centre stops a radius above
    // the ground.
    const auto hit =
        Physics::Get().Raycast({top.Position() + collider.center, -top.Up()}, suspensionRange + collider.radius);
    // With no ground in reach, the model keeps its last shift and twist.
    if (!hit)
        return;
    // With a range of 0.3 and a radius of 0.4, a hit at 0.55 gives a travel of 0.5.
    const float travel = (hit->distance - collider.radius) / suspensionRange;
    const float side = isLeftWheel ? 1 : -1;
    // The shift is the same at both ends of the travel and opposite in the middle: for the left
    // wheel, travel 0 and 1 give `maxForwardShift`, and 0.5 gives its negative. The twist below
    // runs straight from one limit to the other, passing 0 at 0.5.
    model.ApplyLocalPositionAdjustments(side * Lerp(-maxForwardShift, maxForwardShift, std::abs(travel - 0.5f) * 2));
    model.SetRotationTwistSteerOffset(side * Lerp(-twistLimit, twistLimit, travel));
}

} // namespace game
