/*
 * Steps the wheels of a body with a small iterative solver. `StepAll` copies the body's velocities
 * into a `Motion`, has each wheel cast a ray for the ground, and lets the wheels push that shared
 * `Motion` in turns, so that each sees what the others have done. The body gets the result at the
 * end, in one call. Impulses, slip and the expected ground distance stay in the wheel as the next
 * step's starting point, so a jump of the body has to go through `ForgetGround`.
 */
#include "engine/physics/simulation/wheel.h"

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/shape_tree.h"

namespace engine::physics {
namespace {

constexpr float dt = Time::FixedDelta();
constexpr int solverRounds = 8;
// A cosine: 0.3 is a ground normal about 73 degrees off the travel. `FindGround` rejects anything
// below it, which also keeps the divisions by `uprightness` bounded.
constexpr float leastUprightness = 0.3f;  ///< steeper than this, the ground is a wall
constexpr float kerbClimbSpeed = 0.5f;    ///< m/s at which a sudden rise reaches the spring
constexpr float stopRecoverySpeed = 0.3f; ///< m/s at which a wheel that is past its stop is pushed back
constexpr float slipSpeedFloor = 2; ///< m/s; slips are measured against at least this, or they would soar at a halt
constexpr float topSpin = 1000;     ///< rad/s

/// The speed of sliding that each N s of the tyre's impulse needs, on the rising part of its curve.
/// It is 0 at a halt, where the tyre sticks.
float Softness(const FrictionCurve& curve, float travelSpeed, float load) {
    // With an extremum slip of 0.4, a grip of 1, 10 m/s and a load of 50 N s this is 4 / 50 =
    // 0.08. An impulse of 50 N s then slides at 4 m/s, which is just the slip of 0.4 at the peak.
    // The floor keeps a wheel without load from dividing by zero.
    return std::abs(travelSpeed * curve.extremumSlip) / std::max(curve.Grip(0) * load, 1e-6f);
}

// The binding has to name each member of `WheelSettings`, so a new member stops this from
// compiling until it is considered here. `ReadSettings` pairs two of these arrays by position.
auto NumbersOf(WheelSettings& settings) {
    auto& [center, radius, distance, spring, mass, damping, forward, sideways, motor, brake, steer] = settings;
    return std::array{&center.x,
                      &center.y,
                      &center.z,
                      &radius,
                      &distance,
                      &spring.spring,
                      &spring.damper,
                      &spring.targetPosition,
                      &mass,
                      &damping,
                      &forward.extremumSlip,
                      &forward.extremumValue,
                      &forward.asymptoteSlip,
                      &forward.asymptoteValue,
                      &forward.stiffness,
                      &sideways.extremumSlip,
                      &sideways.extremumValue,
                      &sideways.asymptoteSlip,
                      &sideways.asymptoteValue,
                      &sideways.stiffness,
                      &motor,
                      &brake,
                      &steer};
}

} // namespace

// Leaves `impulse` alone: it still holds the last step's value, which `Prepare` applies along the
// new direction.
void Wheel::Axis::Aim(const Body& body, Vec3 point, Vec3 newDirection, Vec3 groundVelocity) {
    direction = newDirection;
    lever = glm::cross(point - body.WorldCenterOfMass(), direction);
    response = {direction * body.rigid.getInvMass(),
                FromBullet(body.rigid.getInvInertiaTensorWorld() * ToBullet(lever))};
    // The inverse of the mass that the tyre feels in this direction. Where the line of push passes
    // through the centre of mass, `lever` is 0 and a body of 1000 kg gives 0.001 m/s for each N s.
    give = glm::dot(response.linear, direction) + glm::dot(response.angular, lever);
    groundSpeed = glm::dot(groundVelocity, direction);
}

float Wheel::Axis::Speed(const Motion& motion) const {
    return glm::dot(motion.linear, direction) + glm::dot(motion.angular, lever) - groundSpeed;
}

// Takes the total for the step, not an addition. Only the difference reaches the motion, so a
// later round can take back part of an earlier push: going from 50 to 30 applies -20.
void Wheel::Axis::Push(Motion& motion, float newImpulse) {
    const float change = newImpulse - std::exchange(impulse, newImpulse);
    motion.linear += response.linear * change;
    motion.angular += response.angular * change;
}

void Wheel::StepAll(Body& body, const ShapeTree& shapes) {
    if (body.wheels.empty())
        return;
    Motion motion{body.Velocity(), body.AngularVelocity()};
    for (Wheel* wheel : body.wheels) {
        wheel->ReadSettings();
        wheel->FindGround(shapes, motion);
    }
    // Needs the mounts of all wheels to be up to date. `Prepare` has a loop of its own because it
    // changes the motion, which `FindGround` must read before any wheel has pushed.
    ShareWeight(body);
    for (Wheel* wheel : body.wheels)
        wheel->Prepare(motion);

    for (int round = 0; round < solverRounds && body.IsSimulated(); ++round) {
        // Suspensions go first, because the normal impulse they find is the load that limits the
        // tyres in the same round.
        for (Wheel* wheel : body.wheels)
            wheel->SolveSuspension(motion);
        for (Wheel* wheel : body.wheels)
            wheel->SolveTyre(motion);
    }

    // If the result is not finite, the body keeps the velocities it had. The impulses are
    // forgotten too, or they would start off the next step; without a ground, `Finish` does not
    // read the bad motion either.
    if (Accept(IsFinite(motion.linear) && IsFinite(motion.angular), "wheel forces"))
        body.SetVelocities(motion.linear, motion.angular);
    else
        std::ranges::for_each(body.wheels, &Wheel::ForgetGround);
    for (Wheel* wheel : body.wheels)
        wheel->Finish(motion);
}

// Null detaches the wheel. A wheel is listed by one body at a time, and `World::Remove` relies on
// the erasure here to empty that list.
void Wheel::Join(Body* newBody) {
    if (newBody == body)
        return;
    if (body)
        std::erase(body->wheels, this);
    body = newBody;
    ForgetGround();
    if (body) {
        body->wheels.push_back(this);
        body->Wake();
    }
}

// Spin and extension stay, so the wheel turns on and is drawn without a jump. As `hit` is gone,
// the next landing measures `travelSpeed` afresh.
void Wheel::ForgetGround() {
    hit.reset();
    groundDistance.reset();
    expectedDistance.reset();
    kerb = 0;
    slip = {};
    normal.impulse = forward.impulse = sideways.impulse = 0;
}

void Wheel::RollWithBody() {
    if (!body)
        return;
    const Pose top = body->pose * mount;
    const Vec3 axle = top.rotation * (AngleAxis(settings.steerAngle, axis::up) * axis::right);
    const Vec3 heading = Normalized(glm::cross(axle, top.rotation * axis::up));
    const Vec3 velocity =
        body->Velocity() + glm::cross(body->AngularVelocity(), top.position - body->WorldCenterOfMass());
    // At 7 m/s and a radius of 0.35 m this is 20 rad/s. The heading comes from the mount rather
    // than from a ground normal, so it works in the air as well.
    spin = glm::dot(velocity, heading) / settings.radius;
}

// Before the first step nothing has been measured, so the resting place is read from the owner: a
// travel of 0.35 m with a target of 0.5 gives 0.175 m.
float Wheel::ExtensionAt(float fraction) const {
    if (!extension)
        return owner.suspensionDistance * (1 - Clamp01(owner.suspensionSpring.targetPosition));
    return Lerp(previousExtension, *extension, fraction);
}

float Wheel::SpinAngleAt(float fraction) const {
    // Turns back from the latest angle instead of blending two angles, because `spinAngle` wraps
    // at 360: a blend from 350 to 10 would run backwards.
    return spinAngle - Degrees(spin) * dt * (1 - fraction);
}

// The most even shares that add up to the mass and balance at its centre.
void Wheel::ShareWeight(const Body& body) {
    const auto plan = [](Vec3 point) { return Vec2(point.x, point.z); };
    const float count = static_cast<float>(body.wheels.size());
    Vec2 middle;
    for (const Wheel* wheel : body.wheels)
        middle += plan(wheel->mount.position) / count;

    glm::mat2 spread(1e-4f); // never quite flat, for wheels that stand in a line
    for (const Wheel* wheel : body.wheels) {
        const Vec2 offset = plan(wheel->mount.position) - middle;
        spread += glm::outerProduct(offset, offset);
    }
    // Each share is 1 / count plus a part that grows linearly with the wheel's offset. For two
    // wheels at z = 1 and -1 and a centre of mass at z = 0.2, the spread is 2, the lean 0.1 and
    // the shares 0.6 and 0.4. A centre of mass beyond the wheels would give a negative share,
    // hence the clamp.
    const Vec2 lean = glm::inverse(spread) * (plan(body.centerOfMass) - middle);
    for (Wheel* wheel : body.wheels)
        wheel->sprungMass =
            body.settings.mass * Clamp01(1 / count + glm::dot(lean, plan(wheel->mount.position) - middle));
}

void Wheel::ReadSettings() {
    // A number that is not finite is overwritten in the owner with the one last accepted, so the
    // error does not come up again at each step.
    const auto asked = NumbersOf(owner);
    const auto accepted = NumbersOf(settings);
    for (size_t i = 0; i < asked.size(); ++i)
        if (!Accept(std::isfinite(*asked[i]), "wheel setting"))
            *asked[i] = *accepted[i];

    settings = owner;
    // `Inertia` and the spin are divisors or are divided by the radius, so neither radius nor mass
    // may reach 0. Only the copy is limited; the owner keeps what was set.
    settings.radius = std::max(settings.radius, 0.01f);
    settings.mass = std::max(settings.mass, 0.01f);
    for (float* value : {&settings.suspensionDistance, &settings.suspensionSpring.spring,
                         &settings.suspensionSpring.damper, &settings.dampingRate, &settings.brakeTorque})
        *value = std::max(*value, 0.0f);

    if (const Pose pose = PlacementWithin(body, owner.GetNode(), settings.center).pose;
        Accept(pose.IsFinite(), "wheel pose"))
        mount = pose;
}

void Wheel::FindGround(const ShapeTree& shapes, const Motion& motion) {
    const Pose top = body->pose * mount;
    const Vec3 up = top.rotation * axis::up;
    // The ray starts at the top of the travel, so it has to cover the travel and the radius below
    // it.
    const float reach = settings.suspensionDistance + settings.radius;
    // Looking one step's fall further lets the stop catch a landing of any speed.
    const float fall = std::max(-glm::dot(motion.linear, up) * dt, 0.0f);
    const QueryFilter solid{shapes.PartnersOf(owner.GetNode().GetLayer()), false};
    const std::optional<RaycastHit> ground = shapes.Raycast({top.position, -up}, reach + fall, solid, body);
    if (!ground || glm::dot(ground->normal, up) < leastUprightness)
        return ForgetGround();

    groundDistance = ground->distance;
    uprightness = glm::dot(ground->normal, up);
    SoftenKerb();
    // Ground that lies only within the extra fall sets `groundDistance` but not `hit`: the stop
    // may then act on it, while spring and tyre do not.
    const bool wasGrounded = std::exchange(hit, std::nullopt).has_value();
    if (ground->distance <= reach)
        hit = WheelHit{ground->collider, ground->point, ground->normal};

    // A platform carries the wheel along. Loose things are driven over as if they stood still.
    const Body* platform = Shape::Of(*ground->collider).body;
    const Vec3 velocity = platform && platform->settings.kinematic
                              ? FromBullet(platform->rigid.getVelocityInLocalPoint(
                                    ToBullet(ground->point - platform->WorldCenterOfMass())))
                              : Vec3();
    const Vec3 axle = top.rotation * (AngleAxis(settings.steerAngle, axis::up) * axis::right);
    // Both tyre directions lie in the plane of the ground, so that they carry none of the load.
    const Vec3 heading = Normalized(glm::cross(axle, ground->normal));
    normal.Aim(*body, ground->point, ground->normal, velocity);
    forward.Aim(*body, ground->point, heading, velocity);
    sideways.Aim(*body, ground->point, glm::cross(ground->normal, heading), velocity);
    if (!wasGrounded)
        travelSpeed = forward.Speed(motion);
}

// A ray meets the whole height of a kerb in one step, and a spring that is stiff enough to hop would throw the car.
// So whatever rise the body's own motion does not explain is fed to the spring gradually.
void Wheel::SoftenKerb() {
    const float rise = expectedDistance ? *expectedDistance - *groundDistance : 0;
    // At 60 steps a second about 8 mm are let through in each. A kerb of 0.1 m starts with 0.092 m
    // held back and is fully felt after 12 steps. What exceeds half the radius reaches the spring
    // at once, and so does a drop, since `kerb` cannot go below 0.
    kerb = Clamp(kerb + rise - kerbClimbSpeed * dt, 0, settings.radius / 2);
}

void Wheel::Prepare(Motion& motion) {
    // The drag acts on the spin at the end of the step, which is why it is in the divisor: however
    // strong, it slows the wheel but cannot reverse it.
    freeSpin = (spin * Inertia() + settings.motorTorque * dt) / (Inertia() + settings.dampingRate * dt);
    for (Axis* axis : {&normal, &forward, &sideways}) {
        // Starting from the last step's impulses saves rounds, as they change little while
        // driving. `impulse` is zeroed first so that `Push` applies the whole amount; a wheel
        // without a hit starts from 0.
        const float lastImpulse = std::exchange(axis->impulse, 0);
        if (hit && body->IsSimulated())
            axis->Push(motion, lastImpulse);
    }
}

void Wheel::SolveSuspension(Motion& motion) {
    if (!groundDistance)
        return;
    const float length = GroundExtension() + kerb;
    const float freeSpeed = normal.FreeSpeed(motion);

    const SuspensionSpring& spring = settings.suspensionSpring;
    const float restLength = (1 - Clamp01(spring.targetPosition)) * settings.suspensionDistance;
    // At the rest length the spring term is 0 and the wheel carries just its share of the weight.
    // Each centimetre of compression adds 1200 N at 120'000 N/m.
    const float force = sprungMass * glm::length(Physics::gravity) + spring.spring * (restLength - length);
    const float damping = spring.damper * dt / uprightness;
    // Solves P = force * dt - damping * (freeSpeed + give * P) for P. The damper thus answers to
    // the speed that is left after its own push, and cannot overshoot however stiff it is.
    const float fromSpring = hit ? (force * dt - damping * freeSpeed) / (1 + damping * normal.give) : 0;

    // The speed that just uses up the travel by the end of the step. With 0.1 m left, 6 m/s
    // downwards is allowed; 0.02 m past the stop would ask for 1.2 m/s upwards, which is cut to
    // 0.3 so that the body is not flung up.
    const float slowestAllowed = std::min(-length / dt, stopRecoverySpeed) * uprightness;
    const float fromStop = (slowestAllowed - freeSpeed) / normal.give;
    // The stronger of spring and stop wins, and 0 is the least, because the ground cannot pull.
    normal.Push(motion, std::max({fromSpring, fromStop, 0.0f}));
}

void Wheel::SolveTyre(Motion& motion) {
    if (!hit)
        return;
    const float load = normal.impulse;
    const Vec2 wanted(ForwardImpulse(forward.FreeSpeed(motion), Softness(settings.forwardFriction, travelSpeed, load)),
                      -sideways.FreeSpeed(motion) /
                          (sideways.give + Softness(settings.sidewaysFriction, travelSpeed, load)));

    // Both directions draw on one grip.
    const Vec2 grip = Vec2(settings.forwardFriction.Grip(slip.x), settings.sidewaysFriction.Grip(slip.y)) * load;
    // Measured in shares of each direction's grip. A demand of (1.2, 1.6) has length 2 and is
    // halved to (0.6, 0.8), which lies on the edge of the grip. The checks for 0 avoid dividing by
    // no grip.
    const Vec2 demand(grip.x > 0 ? wanted.x / grip.x : 0, grip.y > 0 ? wanted.y / grip.y : 0);
    const Vec2 granted = grip * demand / std::max(glm::length(demand), 1.0f);
    forward.Push(motion, granted.x);
    sideways.Push(motion, granted.y);
}

// The impulse that leaves only the slip that the curve asks for: with the wheel held, if the brake can hold it
// against that, and else with the brake dragging.
float Wheel::ForwardImpulse(float freeSpeed, float softness) const {
    // The ground's push on the body turns the wheel the other way, by this much for each N s.
    const float spinPerImpulse = settings.radius / Inertia();
    const float whenHeld = -freeSpeed / (forward.give + softness);
    // The spin that would be left for the brake to take away if the ground gave `whenHeld`.
    const float spinToHold = freeSpin - whenHeld * spinPerImpulse;
    if (std::abs(spinToHold) <= Braking())
        return whenHeld;
    // The brake gives all it has, against the spin that is left. The tread also slows as it
    // pushes, which adds the last term to the divisor below.
    const float treadSpeed = (freeSpin - Sign(spinToHold) * Braking()) * settings.radius;
    return (treadSpeed - freeSpeed) / (forward.give + softness + spinPerImpulse * settings.radius);
}

float Wheel::Braking() const {
    return settings.brakeTorque * dt / Inertia();
}

void Wheel::Finish(const Motion& motion) {
    const float unbraked = freeSpin - forward.impulse * settings.radius / Inertia();
    // Moving towards 0 stops there, so a brake stronger than needed holds the wheel still instead
    // of turning it back.
    spin = Clamp(MoveTowards(unbraked, 0, Braking()), -topSpin, topSpin);
    spinAngle = Repeat(spinAngle + Degrees(spin) * dt, 360);

    float length = settings.suspensionDistance;
    if (groundDistance) {
        // Where the ground should be after this step if it goes on as a plane. `SoftenKerb` takes
        // the difference from what the next ray finds as a sudden rise.
        expectedDistance = *groundDistance + normal.Speed(motion) / uprightness * dt;
        length = Clamp(*expectedDistance - settings.radius, 0, length);
    }
    // On the first step both ends are the same, so nothing is interpolated from a made-up length.
    previousExtension = extension.value_or(length);
    extension = length;

    if (hit) {
        const float speed = forward.Speed(motion);
        travelSpeed = speed;
        // A tread at 7 m/s over a travel of 5 m/s is a slip of 0.4. A locked wheel gives -1 at 10
        // m/s but only -0.5 at 1 m/s, because of the floor.
        slip = Vec2(spin * settings.radius - speed, sideways.Speed(motion)) / std::max(std::abs(speed), slipSpeedFloor);
        hit->force = normal.impulse / dt;
        hit->forwardSlip = slip.x;
        hit->sidewaysSlip = slip.y;
    }
}

} // namespace engine::physics
