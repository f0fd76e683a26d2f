/*
 * Carries a body through the stages of a step: pushes, gravity or a goal become velocities,
 * velocities become a new pose, and a count of quiet time decides on sleep. Bullet's body stands
 * at the centre of mass while `pose` is the node's, so conversions between them go through
 * `centerOfMass`. Changes to shapes or mass only raise a flag, and `UpdateMass` later works out
 * the centre and inertia and hands them to the solver.
 */
#include "engine/physics/simulation/body.h"

#include "engine/physics/simulation/world.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <LinearMath/btTransformUtil.h>

namespace engine::physics {
namespace {

constexpr float dt = Time::FixedDelta();
constexpr float topSpeed = 500;           ///< m/s
constexpr float topAngularSpeed = 25;     ///< rad/s
constexpr float restSpeed = 0.08f;        ///< m/s
constexpr float restAngularSpeed = 0.15f; ///< rad/s
constexpr float secondsUntilSleep = 0.5f;

/// Of a solid box of 1 kg.
Vec3 BoxInertia(Vec3 size) {
    // A size of (1, 2, 3) has squares (1, 4, 9) and gives (13, 10, 5) / 12.
    const Vec3 square = size * size;
    return Vec3(square.y + square.z, square.x + square.z, square.x + square.y) / 12.0f;
}

struct MassSpread {
    Vec3 middle;
    Vec3 inertia = BoxInertia(Vec3(1)); ///< for each kg
};

/// Takes each solid shape for the box around it, all of one density.
MassSpread SpreadOver(const std::vector<Shape*>& shapes) {
    float volume = 0;
    Vec3 moment;
    Vec3 aboutOrigin;
    // Undoing the division by 12 leaves y² + z² and its like, which is what 1 kg at that offset
    // adds by the parallel axis theorem.
    const auto offsetInertia = [](Vec3 offset) { return BoxInertia(offset) * 12.0f; };
    for (const Shape* shape : shapes) {
        if (shape->trigger || !shape->geometry.bullet)
            continue;
        const Bounds box = shape->LocalBounds();
        const Vec3 size = box.Size();
        const float share = size.x * size.y * size.z;
        const Vec3 middle = shape->local * box.Center();
        const Mat3 turn = glm::mat3_cast(shape->local.rotation);
        volume += share;
        moment += share * middle;
        // The squared entries of the rotation turn a diagonal inertia and keep just the diagonal
        // of the result. A quarter turn about Y swaps x and z.
        aboutOrigin += share * (glm::matrixCompMult(turn, turn) * BoxInertia(size) + offsetInertia(middle));
    }
    // Without solid shapes the centre is the node itself and the inertia that of a 1 m cube, 1/6
    // for each kg.
    if (volume <= 0)
        return {};
    // Moves the inertia from the node to the common centre. A 1 m cube at x = 3 has 9 + 1/6 about
    // Y, and taking off 9 leaves 1/6. The floor matters because Bullet reads an inertia of 0 as
    // unable to turn.
    return {moment / volume, glm::max(aboutOrigin / volume - offsetInertia(moment / volume), 1e-4f)};
}

// Writes 0 back over a bad value, so the error is logged once and not at each step. The clamp
// keeps strong drag from reversing the motion and negative drag from adding speed.
float KeptAfterDrag(float& drag) {
    if (!Accept(std::isfinite(drag), "drag"))
        drag = 0;
    return Clamp01(1 - drag * dt);
}

btEmptyShape* NoShape() {
    static btEmptyShape shape;
    return &shape;
}

} // namespace

Body::Body(Rigidbody& owner) : owner(owner), rigid(1, nullptr, NoShape()) {
    rigid.setFlags(0); // no gyroscopic forces
}

Body* Body::Above(const Node& start) {
    // Starts at the node itself and passes over disabled bodies to the next one up.
    for (const Node* node = &start; node; node = node->Parent().Find())
        if (const Ref<Rigidbody> found = node->GetComponent<Rigidbody>(); found && found->body->enabled)
            return found->body.get();
    return nullptr;
}

void Body::SetVelocities(Vec3 linear, Vec3 angular) {
    rigid.setLinearVelocity(ToBullet(linear));
    rigid.setAngularVelocity(ToBullet(angular));
}

void Body::SetPose(const Pose& value) {
    pose = value;
    // With the node at y = 1, unturned, and the centre 0.5 above it, Bullet's body stands at 1.5.
    rigid.setCenterOfMassTransform(ToBullet(Pose{pose * centerOfMass, pose.rotation}));
}

void Body::Wake() {
    restTime = 0;
    // `asleep` is cleared before the solver is told, because `IsSimulated` reads it.
    if (std::exchange(asleep, false))
        TellSolverOfMass();
    if (enabled)
        World::Get().List(*this);
}

void Body::Sleep() {
    asleep = true;
    settled = true;
    Halt();
    TellSolverOfMass();
}

void Body::Halt() {
    SetVelocities({}, {});
    linearPush = {};
    angularPush = {};
    goal.reset();
}

void Body::Detach(Shape& shape) {
    std::erase(shapes, &shape);
    shape.body = nullptr;
    MassChanged();
}

void Body::MassChanged() {
    // Until `UpdateMass` clears the flag, further changes ask for nothing more, so many shapes
    // cost one review.
    if (enabled && !std::exchange(massOutdated, true))
        World::Get().ReviewMass(*this);
}

void Body::UpdateMass() {
    massOutdated = false;
    const MassSpread spread = SpreadOver(shapes);
    centerOfMass = settings.centerOfMass.value_or(spread.middle);
    inertia = spread.inertia * settings.mass;
    // The centre may have moved within the body, so Bullet's transform is set again around an
    // unchanged node pose.
    SetPose(pose);
    TellSolverOfMass();
}

// To the solver, a body that sleeps is as immovable as scenery.
void Body::TellSolverOfMass() {
    const float movable = IsSimulated() ? 1 : 0;
    rigid.setCollisionFlags(0);
    rigid.setMassProps(settings.mass * movable, ToBullet(inertia * movable));
    // Has to follow `setMassProps`, which marks a body of zero mass as static; this replaces that
    // mark.
    if (settings.kinematic)
        rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.updateInertiaTensor();
}

void Body::Accelerate() {
    if (settings.kinematic) {
        btVector3 linear(0, 0, 0);
        btVector3 angular(0, 0, 0);
        // The velocities cover the whole way to the goal in one step. Without a goal they are
        // zero, so the body stops once it has arrived.
        if (goal)
            btTransformUtil::calculateVelocity(
                rigid.getWorldTransform(), ToBullet(Pose{*goal * centerOfMass, goal->rotation}), dt, linear, angular);
        return SetVelocities(FromBullet(linear), FromBullet(angular));
    }

    // Pushes are taken out as they are read, so each acts in one step, even if the sum is then
    // refused.
    const Push push = std::exchange(linearPush, {});
    const Push twist = std::exchange(angularPush, {});
    const Vec3 fall = settings.useGravity ? Physics::gravity * dt : Vec3();
    const Vec3 linear = Velocity() + fall + push.velocityChange + push.impulse / settings.mass;
    const Vec3 angular = AngularVelocity() + twist.velocityChange +
                         FromBullet(rigid.getInvInertiaTensorWorld() * ToBullet(twist.impulse));
    // Finite pushes can still add up to infinity; the old velocities then stay.
    if (Accept(IsFinite(linear) && IsFinite(angular), "sum of forces"))
        SetVelocities(ClampLength(linear * KeptAfterDrag(owner.drag), topSpeed),
                      ClampLength(angular * KeptAfterDrag(owner.angularDrag), topAngularSpeed));
}

Pose Body::Advanced(float freeFraction) {
    if (settings.kinematic)
        return goal.value_or(pose);
    btTransform moved;
    // Only the travel is cut short; the turn is made in full.
    btTransformUtil::integrateTransform(rigid.getWorldTransform(), rigid.getLinearVelocity() * freeFraction,
                                        rigid.getAngularVelocity(), dt, moved);
    // Steps back from the centre of mass to the node, the reverse of `SetPose`.
    return FromBullet(moved) * Pose{-centerOfMass, {}};
}

bool Body::HasComeToRest() {
    settled = false;
    if (settings.kinematic)
        return !std::exchange(goal, std::nullopt) && wheels.empty();
    const bool still = glm::length(Velocity()) < restSpeed && glm::length(AngularVelocity()) < restAngularSpeed;
    // One faster step starts the count again.
    restTime = still && wheels.empty() ? restTime + dt : 0;
    return restTime > secondsUntilSleep;
}

Placement PlacementWithin(const Body* body, const Node& node, Vec3 point) {
    if (!body)
        return {{node.TransformPoint(point), node.Rotation()}, node.WorldScale()};

    const Node& top = body->owner.GetNode();
    Mat4 matrix;
    // Climbs from the node to just below the body's own, so the node must be on or under it. The
    // body's position and rotation stay out; its scale is added afterwards.
    for (const Node* step = &node; step != &top; step = step->Parent().Find())
        matrix = Compose(step->LocalPosition(), step->LocalRotation(), step->LocalScale()) * matrix;
    matrix = Compose({}, {}, top.WorldScale()) * matrix;

    // Column lengths lose the sign of a mirrored node, so the determinant puts it on x. A scale of
    // (1, 1, -1) comes out as (-1, 1, 1) with a half turn about Y, which is the same mapping.
    const Vec3 scale(glm::length(matrix[0]) * Sign(glm::determinant(Mat3(matrix))), glm::length(matrix[1]),
                     glm::length(matrix[2]));
    return {{TransformPoint(matrix, point), LookRotation(matrix[2], matrix[1])}, scale};
}

} // namespace engine::physics
