#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/shape.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine::physics {

class Wheel;

/// A `Rigidbody` as the simulation knows it.
class Body : public std::enable_shared_from_this<Body> {
public:
    struct Settings {
        float mass = 1;
        std::optional<Vec3> centerOfMass;
        bool kinematic = false;
        bool useGravity = true;
    };

    /// What was asked for since the last step.
    struct Push {
        Vec3 impulse;
        Vec3 velocityChange;
    };

    explicit Body(Rigidbody& owner);

    /// The nearest enabled body on that node or above.
    static Body* Above(const Node& node);

    bool IsSimulated() const { return !asleep && !settings.kinematic; }
    Vec3 Velocity() const { return FromBullet(rigid.getLinearVelocity()); }
    Vec3 AngularVelocity() const { return FromBullet(rigid.getAngularVelocity()); }
    void SetVelocities(Vec3 linear, Vec3 angular);
    Vec3 WorldCenterOfMass() const { return FromBullet(rigid.getCenterOfMassPosition()); }
    void SetPose(const Pose& value);

    void Wake();
    void Sleep();
    /// Forgets its velocities and all that would have moved it.
    void Halt();
    void Detach(Shape& shape);
    void MassChanged();
    /// Works out the centre of mass and the inertia. The node stays where it is.
    void UpdateMass();

    // The stages of a step

    /// Applies gravity, pushes and drag; for a kinematic body, finds the velocities that reach its goal.
    void Accelerate();
    /// The pose after the step, given the share of its travel that is free.
    Pose Advanced(float freeFraction);
    /// Counts the step, and says whether it is time to sleep.
    bool HasComeToRest();

    Rigidbody& owner;
    Settings settings;
    btRigidBody rigid; ///< stands at the centre of mass
    std::vector<Shape*> shapes;
    std::vector<Wheel*> wheels;

    Pose pose;     ///< of the node
    Pose previous; ///< when the step began
    Pose shown;    ///< what the node was last given
    std::optional<Pose> goal;
    Vec3 centerOfMass;
    Push linearPush;
    Push angularPush;
    float restTime = 0;

    bool enabled = false;
    bool placed = false; ///< has taken its first pose from the node
    bool asleep = false;
    bool settled = false;    ///< has not moved since it fell asleep
    bool listed = false;     ///< among the world's awake bodies
    bool teleported = false; ///< the node has a pose that the body has yet to take
    bool massOutdated = false;

private:
    void TellSolverOfMass();

    Vec3 inertia{1}; ///< kg m², about the body's own axes
};

struct Placement {
    Pose pose;
    Vec3 scale;
};

/// Where a point of a node lies relative to the body above it, or to the world without one. It is worked out from
/// local poses alone, so it does not depend on where the body was last drawn.
Placement PlacementWithin(const Body* body, const Node& node, Vec3 point);

} // namespace engine::physics
