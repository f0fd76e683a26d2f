#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

namespace physics {
class Body;
}

enum class ForceMode {
    Force,          ///< N, for one step
    Acceleration,   ///< m/s², for one step, whatever the mass
    Impulse,        ///< N s
    VelocityChange, ///< m/s, whatever the mass
};

/// Moves its node by the laws of motion, with the colliders and wheels on and below that node.
///
/// During a step the node has the body's true pose, and during a frame one between the last two steps. Setting the
/// node's pose is a teleport, which shows at once and keeps the velocities. A value that is not finite is logged as
/// an error and ignored. Vectors are in world space unless they say otherwise.
class Rigidbody final : public Component {
public:
    explicit Rigidbody(float mass = 1);
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    /// In kg. The inertia always follows from it and from the colliders.
    float Mass() const;
    void SetMass(float mass);
    /// From the node along its axes, in metres. Until it is set, it is the middle of the colliders.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    Vec3 WorldCenterOfMass() const;

    /// A kinematic body pushes others but moves only when told to: it ignores forces and writes to its velocities.
    bool IsKinematic() const;
    void SetKinematic(bool kinematic);
    bool UsesGravity() const;
    void SetUseGravity(bool use);

    /// The true pose, also during a frame.
    Vec3 Position() const;
    Quat Rotation() const;
    /// Unlike a teleport this is drawn smoothly. A kinematic body travels there during the next step, and pushes
    /// what is in its way; any other is there at once.
    void MoveTo(Vec3 position, Quat rotation);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// In radians a second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    Vec3 PointVelocity(Vec3 point) const;

    // These add up until the next step, and act in it.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// About the body's own axes.
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force) { AddTorque(Rotation() * torque, mode); }

    /// A body without wheels falls asleep when it has come to rest, and costs nothing until it is disturbed.
    bool IsSleeping() const;
    /// For props that are placed at rest.
    void Sleep();

    float drag = 0;            ///< the share of its velocity that it loses in a second
    float angularDrag = 0.05f; ///< likewise
    bool interpolate = true;   ///< off, frames show the latest step's pose

private:
    friend class physics::Body;

    void OnEnable() override;
    void OnDisable() override;
    void OnPlacementChanged() override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Rigidbody>(*this); }

    /// With every pending change to the scene taken in.
    physics::Body& Synced() const;
    void RegroupParts();

    std::shared_ptr<physics::Body> body;
};

} // namespace engine
