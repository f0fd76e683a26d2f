/*
 * Blends the driver's steering with help in a slide, then turns the steering wheels by one common
 * angle. `UpdateSteering` first nudges the body's spin, through `HelpAngularVelocity` in a slide
 * at speed or `HelpBurnoutTurn` otherwise, and then moves the angle towards its goal at a limited
 * rate. Both work from `velocityAngle`, the angle from the nose to the direction of travel, which
 * the base class must have updated in this step.
 */
#include "engine/async/time.h"
#include "game/vehicle/controller/car_controller.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

constexpr float dt = Time::FixedDelta();
constexpr float fullResistanceSlide = 60; ///< degrees
constexpr float spunOutSlide = 150;       ///< degrees
constexpr float driftLimitRate = 10;      ///< a second
constexpr float burnoutTurnHelp = 5;

} // namespace

void CarController::UpdateSteering() {
    const float slide = std::abs(velocityAngle);
    const float lock = steer.maxSteerAngle;
    const bool helps = slide > 0.001f && slide < steer.maxVelocityAngleForHelp &&
                       currentSpeed > steer.minSpeedForHelp && currentGear > neutralGear;
    if (!helps)
        HelpBurnoutTurn();
    else if (IsSteeringGrounded())
        HelpAngularVelocity();

    const bool goesForward = VehicleDirection() > 0;
    const float counterSteer = helps ? Clamp(velocityAngle * steer.helpDriftIntensity, -lock, lock) : 0;
    // Follows the change of the slide in this step: 3 degrees more with a lock of 30 adds 1
    // degree, on top of the rate limit.
    const float slideFollow = goesForward ? (velocityAngle - prevVelocityAngle) * lock / 90 : 0;
    const float limit = steer.enableSteerLimit && goesForward ? steer.steerLimitCurve.Evaluate(currentSpeed) : 1;
    // With a lock of 30, a counter-steer of 10 and half steering the other way at a limit of 0.8,
    // the goal is 10 - 12 = -2 degrees.
    const float desired = Clamp(counterSteer + limit * HorizontalControl() * lock, -lock, lock);

    // Uses the last step's movement, so it must be read before `prevSteerAngle` is overwritten
    // below.
    const bool intoSlide = (currentSteerAngle - prevSteerAngle) * (velocityAngle - currentSteerAngle) > 0;
    const Curve& rates = helps && !intoSlide ? steer.steerChangeSpeedFromVelocity : steer.steerChangeSpeedToVelocity;
    const float rate = rates.Evaluate(std::abs(velocityAngle - currentSteerAngle));

    prevSteerAngle = currentSteerAngle;
    currentSteerAngle = Clamp(MoveTowards(currentSteerAngle, desired, limit * rate * dt) + slideFollow, -lock, lock);
    for (const Ref<Wheel>& wheel : steeringWheels)
        wheel->SetSteerAngle(currentSteerAngle);
}

bool CarController::IsSteeringGrounded() const {
    return std::ranges::any_of(steeringWheels, [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); });
}

void CarController::HelpAngularVelocity() {
    Vec3 spin = rb->AngularVelocity();
    const float slide = std::abs(velocityAngle);

    float help = 0;
    if (HorizontalControl() * velocityAngle >= 0 && slide < spunOutSlide)
        help = steer.driftResistanceCurve.Evaluate(velocityAngle < 0 ? spin.y : -spin.y) *
               Clamp01(slide / fullResistanceSlide);
    // The handbrake reads the negative half of this curve, and the burnout help reads the positive
    // half.
    if (InHandBrake())
        help += steer.handBrakeAngularHelpCurve.Evaluate(-std::abs(spin.y));

    if (steer.driftLimitAngle > 0 && velocityAngle * spin.y < 0) {
        const auto grounded =
            std::ranges::count_if(wheels, [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); });
        const float footing = static_cast<float>(grounded) / static_cast<float>(wheels.size());
        // Spin that deepens the slide is damped: with a limit of 60 degrees, all of it is allowed
        // up to 30, half at 45 and none at 60.
        const float allowed = InverseLerp(steer.driftLimitAngle, steer.driftLimitAngle / 2, slide);
        spin.y = Lerp(spin.y, spin.y * allowed, dt * footing * driftLimitRate);
    }

    spin.y += help * HorizontalControl() * Clamp01(currentSpeed / steer.maxSpeedForMaxAngularHelp) * dt;
    rb->SetAngularVelocity(spin);
}

void CarController::HelpBurnoutTurn() {
    if (currentSpeed >= steer.minSpeedForHelp || currentAcceleration <= 0 || currentBrake <= 0)
        return;
    Vec3 spin = rb->AngularVelocity();
    spin.y += steer.handBrakeAngularHelpCurve.Evaluate(std::abs(spin.y)) * HorizontalControl() * burnoutTurnHelp * dt;
    rb->SetAngularVelocity(spin);
}

} // namespace game
