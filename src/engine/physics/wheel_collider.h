#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/wheel_settings.h"

#include <optional>

namespace engine {

namespace physics {
class Wheel;
}

/// Where a tyre meets the ground. A slip is the speed of sliding over the speed of travel, and 0 when parked.
struct WheelHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float force = 0;        ///< N of load
    float forwardSlip = 0;  ///< driving forward: positive in wheelspin, -1 when locked
    float sidewaysSlip = 0; ///< positive when sliding to the right
};

/// A sprung, rolling, slipping wheel that carries the nearest `Rigidbody` on its node or above. It has no shape that
/// others could hit, and never moves its own node. Readings are those of the latest step.
class WheelCollider final : public Component, public WheelSettings {
public:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    WheelCollider();
    WheelCollider(const WheelCollider& other);
    ~WheelCollider() override;

    /// Whether the ground is within reach of the travel, even if the spring does not press on it.
    bool IsGrounded() const { return GroundHit().has_value(); }
    const std::optional<WheelHit>& GroundHit() const;
    /// Positive when rolling forward.
    float Rpm() const;
    /// Spins as it would roll over still ground at the body's present velocity. For a body that has been stopped or
    /// sent off from outside, whose wheels would otherwise spin on as they were and drive it, or hold it back.
    void RollWithBody();
    /// The part of the body's mass that rests on this wheel, in kg.
    float SprungMass() const;
    /// Of the wheel's centre, with travel, steering and spin. It is interpolated along with the body.
    Pose WorldPose() const;
    Ref<Rigidbody> AttachedBody() const;

private:
    friend class Rigidbody;

    void OnEnable() override { JoinBody(); }
    void OnDisable() override { JoinBody(); }
    void OnParentChanged() override { JoinBody(); }
    std::shared_ptr<Component> Clone() const override { return std::make_shared<WheelCollider>(*this); }

    void JoinBody();

    std::unique_ptr<physics::Wheel> wheel;
};

} // namespace engine
