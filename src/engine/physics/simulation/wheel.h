#pragma once

#include "engine/physics/simulation/pose.h"
#include "engine/physics/wheel_collider.h"

namespace engine::physics {

class Body;
class ShapeTree;

/// A `WheelCollider` as the simulation knows it.
///
/// Dampers and tyres are too stiff to be applied as forces at 60 steps a second. So each wheel looks for the impulses
/// that agree with the velocities at the end of the step, and the wheels of a body take turns until they agree too.
class Wheel {
public:
    explicit Wheel(WheelCollider& owner) : owner(owner) {}

    /// Changes the body's velocities, which must already include this step's gravity.
    static void StepAll(Body& body, const ShapeTree& shapes);

    void Join(Body* newBody);
    void ForgetGround();
    /// Spins as it would roll over still ground at the body's present velocity, for a velocity set from outside.
    void RollWithBody();
    // At a fraction of the latest step.
    float ExtensionAt(float fraction) const;
    float SpinAngleAt(float fraction) const;

    Body* body = nullptr;
    std::optional<WheelHit> hit;
    float spin = 0; ///< rad/s
    float sprungMass = 0;

private:
    struct Motion {
        Vec3 linear;
        Vec3 angular;
    };

    /// One direction in which the tyre pushes the body.
    struct Axis {
        void Aim(const Body& body, Vec3 point, Vec3 newDirection, Vec3 groundVelocity);
        /// Of the body over the ground, at the tyre.
        float Speed(const Motion& motion) const;
        /// The same, had this axis not pushed.
        float FreeSpeed(const Motion& motion) const { return Speed(motion) - impulse * give; }
        void Push(Motion& motion, float newImpulse);

        Vec3 direction;
        Vec3 lever;
        Motion response; ///< to an impulse of 1
        float give = 0;  ///< the speed that an impulse of 1 adds
        float groundSpeed = 0;
        float impulse = 0; ///< N s in this step; the next one starts from it
    };

    static void ShareWeight(const Body& body);
    void ReadSettings();
    void FindGround(const ShapeTree& shapes, const Motion& motion);
    void SoftenKerb();
    void Prepare(Motion& motion);
    void SolveSuspension(Motion& motion);
    void SolveTyre(Motion& motion);
    float ForwardImpulse(float freeSpeed, float softness) const;
    void Finish(const Motion& motion);

    float Inertia() const { return 0.5f * settings.mass * settings.radius * settings.radius; }
    /// The spin that the brake can take away in a step.
    float Braking() const;
    float GroundExtension() const { return *groundDistance - settings.radius; }

    WheelCollider& owner;
    WheelSettings settings; ///< the owner's, checked
    Pose mount;             ///< the top of the travel, relative to the body

    std::optional<float> groundDistance; ///< from the mount; also set when the ground is about to come within reach
    float uprightness = 1;               ///< the cosine between the travel and the ground's normal
    float kerb = 0;                      ///< m of a sudden rise in the ground that the spring has yet to feel
    std::optional<float> expectedDistance;
    Axis normal;
    Axis forward;
    Axis sideways;
    float freeSpin = 0;    ///< after the motor, before the brake and the ground
    float travelSpeed = 0; ///< along the tyre, after the last step: gravity must not make a halt look like travel
    Vec2 slip;             ///< forward and sideways

    std::optional<float> extension; ///< none before the first step
    float previousExtension = 0;
    float spinAngle = 0; ///< degrees
};

} // namespace engine::physics
