/*
 * Checks what callers ask of a body and passes it on to the simulation's `Body`, which keeps the
 * settings, velocities and pushes until a step uses them. Changes that could set it moving also
 * wake it. Poses are read after a sync while the body is enabled, and from the node otherwise.
 * Switching the component on or off adds or removes the body and makes the colliders and wheels
 * look for their body again.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/simulation/world.h"
#include "engine/physics/wheel_collider.h"

namespace engine {
namespace {

using physics::Accept;
using physics::World;

constexpr float smallestMass = 0.001f; ///< kg

// Amounts that depend on mass go into `impulse`, to be divided by mass or inertia in
// `Body::Accelerate`; the rest go straight into `velocityChange`. Lasting ones are multiplied by
// the step: were it 0.02 s, 50 N would add 1 N s.
void Accumulate(physics::Body::Push& push, Vec3 amount, ForceMode mode) {
    const bool lasting = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool massCounts = mode == ForceMode::Force || mode == ForceMode::Impulse;
    (massCounts ? push.impulse : push.velocityChange) += lasting ? amount * Time::FixedDelta() : amount;
}

} // namespace

Rigidbody::Rigidbody(float mass) : body(std::make_shared<physics::Body>(*this)) {
    SetMass(mass);
}

// The copy gets a `Body` of its own that refers back to it. Only the settings carry over;
// velocities, pushes and sleep start afresh.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      drag(other.drag),
      angularDrag(other.angularDrag),
      interpolate(other.interpolate),
      body(std::make_shared<physics::Body>(*this)) {
    body->settings = other.body->settings;
}

Rigidbody::~Rigidbody() = default;

float Rigidbody::Mass() const {
    return body->settings.mass;
}

void Rigidbody::SetMass(float mass) {
    if (!Accept(std::isfinite(mass), "mass"))
        return;
    // `Accelerate` divides by the mass, so zero and negative values are raised to 1 g.
    body->settings.mass = std::max(mass, smallestMass);
    body->MassChanged();
}

Vec3 Rigidbody::CenterOfMass() const {
    return body->settings.centerOfMass.value_or(Synced().centerOfMass);
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
    if (!Accept(IsFinite(local), "centre of mass"))
        return;
    body->settings.centerOfMass = local;
    body->MassChanged();
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    return Position() + Rotation() * CenterOfMass();
}

bool Rigidbody::IsKinematic() const {
    return body->settings.kinematic;
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (std::exchange(body->settings.kinematic, kinematic) == kinematic)
        return;
    // Velocities and pushes from the old mode must not act in the new one.
    body->Halt();
    body->MassChanged();
    body->Wake();
}

bool Rigidbody::UsesGravity() const {
    return body->settings.useGravity;
}

void Rigidbody::SetUseGravity(bool use) {
    if (std::exchange(body->settings.useGravity, use) != use)
        body->Wake();
}

Vec3 Rigidbody::Position() const {
    return body->enabled ? Synced().pose.position : GetNode().Position();
}

Quat Rigidbody::Rotation() const {
    return body->enabled ? Synced().pose.rotation : GetNode().Rotation();
}

void Rigidbody::MoveTo(Vec3 position, Quat rotation) {
    const physics::Pose goal{position, glm::normalize(rotation)};
    if (!Accept(goal.IsFinite(), "pose"))
        return;
    if (!body->enabled)
        return GetNode().SetPose(position, rotation);

    // Earlier changes to the scene are taken in first, so that this move is the later one.
    Synced().Wake();
    if (IsKinematic()) {
        // `Accelerate` turns the goal into velocities. A second call before the step replaces the
        // first.
        body->goal = goal;
    } else {
        World::Get().Place(*body, goal);
        World::Get().Show(*body, goal);
    }
}

Vec3 Rigidbody::Velocity() const {
    return body->Velocity();
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (!Accept(IsFinite(velocity), "velocity") || IsKinematic())
        return;
    body->Wake();
    // Both velocities are written together, so the other is passed back unchanged.
    body->SetVelocities(velocity, AngularVelocity());
}

Vec3 Rigidbody::AngularVelocity() const {
    return body->AngularVelocity();
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (!Accept(IsFinite(velocity), "angular velocity") || IsKinematic())
        return;
    body->Wake();
    body->SetVelocities(Velocity(), velocity);
}

Vec3 Rigidbody::PointVelocity(Vec3 point) const {
    // At 2 rad/s about Y, a point 3 m along X from the centre of mass moves at 6 m/s towards -Z,
    // on top of the body's own velocity.
    return Velocity() + glm::cross(AngularVelocity(), point - WorldCenterOfMass());
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // A zero force returns before `Wake`, so it does not disturb a sleeping body.
    if (!Accept(IsFinite(force), "force") || IsKinematic() || force == Vec3())
        return;
    body->Wake();
    Accumulate(body->linearPush, force, mode);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode) {
    if (!Accept(IsFinite(force) && IsFinite(point), "force"))
        return;
    // A lever arm gives a torque only with a real force, so the mass is multiplied in: 3 m/s² on 2
    // kg becomes 6 N. The linear part divides it out again, while the turning part goes through
    // the inertia.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        force *= Mass();
        mode = mode == ForceMode::Acceleration ? ForceMode::Force : ForceMode::Impulse;
    }
    AddForce(force, mode);
    AddTorque(glm::cross(point - WorldCenterOfMass(), force), mode);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!Accept(IsFinite(torque), "torque") || IsKinematic() || torque == Vec3())
        return;
    body->Wake();
    Accumulate(body->angularPush, torque, mode);
}

bool Rigidbody::IsSleeping() const {
    return body->asleep;
}

void Rigidbody::Sleep() {
    // Bodies with wheels stay awake, the same rule as in `Body::HasComeToRest`.
    if (body->wheels.empty())
        body->Sleep();
}

void Rigidbody::OnEnable() {
    WatchPlacement();
    World::Get().Add(*body);
    RegroupParts();
}

void Rigidbody::OnDisable() {
    World::Get().Remove(*body);
    RegroupParts();
}

void Rigidbody::OnPlacementChanged() {
    // While disabled, the body has no pose to update, since `Position` and `Rotation` read the
    // node.
    if (body->enabled)
        World::Get().NodeMoved(*body);
}

physics::Body& Rigidbody::Synced() const {
    if (body->enabled)
        World::Get().Sync();
    return *body;
}

// Which body a part belongs to depends on which bodies are enabled, so both kinds of part are told
// after this one has joined or left the world.
void Rigidbody::RegroupParts() {
    for (const Ref<Collider>& collider : GetNode().GetComponentsInChildren<Collider>())
        collider->GeometryChanged();
    for (const Ref<WheelCollider>& wheel : GetNode().GetComponentsInChildren<WheelCollider>())
        wheel->JoinBody();
}

} // namespace engine
