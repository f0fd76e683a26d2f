/*
 * Hands the component's calls on to its `physics::Wheel`, which holds the state, and turns that
 * state into readings. `JoinBody` works out the body afresh each time, so enabling, disabling and
 * a change of parent can share it.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/async/time.h"
#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/wheel.h"

namespace engine {

WheelCollider::WheelCollider() : wheel(std::make_unique<physics::Wheel>(*this)) {}

// Copies the settings only: the new wheel has no body, spin or ground yet.
WheelCollider::WheelCollider(const WheelCollider& other)
    : Component(other), WheelSettings(other), wheel(std::make_unique<physics::Wheel>(*this)) {}

// Defined here because `physics::Wheel` is incomplete in the header, and `unique_ptr` needs the
// whole type to delete it.
WheelCollider::~WheelCollider() = default;

const std::optional<WheelHit>& WheelCollider::GroundHit() const {
    return wheel->hit;
}

float WheelCollider::Rpm() const {
    return wheel->spin * 60 / (2 * pi);
}

void WheelCollider::RollWithBody() {
    wheel->RollWithBody();
}

float WheelCollider::SprungMass() const {
    return wheel->sprungMass;
}

WheelCollider::Pose WheelCollider::WorldPose() const {
    // Within a step the reading is that of the step's end, at fraction 1.
    const bool betweenSteps = wheel->body && wheel->body->owner.interpolate && !Time::InPhysicsStep();
    const float fraction = betweenSteps ? Time::StepFraction() : 1;
    const Node& node = GetNode();
    return {node.TransformPoint(center) - node.Up() * wheel->ExtensionAt(fraction),
            node.Rotation() * FromEuler({wheel->SpinAngleAt(fraction), steerAngle, 0})};
}

Ref<Rigidbody> WheelCollider::AttachedBody() const {
    const physics::Body* body = physics::Body::Above(GetNode());
    return body ? &body->owner : nullptr;
}

void WheelCollider::JoinBody() {
    wheel->Join(IsActiveAndEnabled() ? physics::Body::Above(GetNode()) : nullptr);
}

} // namespace engine
