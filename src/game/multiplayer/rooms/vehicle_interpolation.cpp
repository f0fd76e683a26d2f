#include "game/multiplayer/rooms/vehicle_interpolation.h"

#include "engine/async/time.h"
#include "engine/physics/rigidbody.h"
#include "game/vehicle/car/car_settings.h"

namespace game {
namespace {

/// Squared differences of Euler angles, each read in [0, 360): 359 and 1 are far apart.
float AngleDifference(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return glm::dot(d, d);
}

Quat Nlerp(Quat from, Quat to, float t) {
    if (glm::dot(from, to) < 0)
        to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

} // namespace

void VehicleInterpolationStrategy::Init(const VehicleInterpolationSettings& newSettings, const CarSettings& car) {
    settings = newSettings;
    rb = car.carRigidbody;
}

void VehicleInterpolationStrategy::AddInput(Vec3 position, Quat rotation, Vec3 velocity, Vec3 angularVelocity) {
    targetPosition = position;
    targetRotation = rotation;
    targetVelocity = velocity;
    targetAngularVelocity = angularVelocity;
    receiveTime = Time::Now();
    hasInput = true;
}

void VehicleInterpolationStrategy::LateUpdate(float dt) {
    teleported = fastSpeedLerpPos = slowSpeedLerpPos = simulationLerpPos = false;
    fastSpeedLerp = slowSpeedLerp = simulationLerp = false;
    if (!hasInput || !rb)
        return;
    Rigidbody& body = *rb;
    const float age = static_cast<float>(Time::Now() - receiveTime);
    const bool stale = age > staleAfter;

    // 1. How far the last state has come since it arrived.
    const Vec3 po = stale ? Vec3(0) : targetVelocity * age;
    const Vec3 ro = stale ? Vec3(0) : targetAngularVelocity * age;
    const Vec3 velocityGoal = stale ? Vec3(0) : targetVelocity;

    // What the last frame added to pull it along has done its work.
    body.SetVelocity(body.Velocity() - std::exchange(pendingPull, Vec3(0)));
    body.SetAngularVelocity(body.AngularVelocity() - std::exchange(pendingSpin, Vec3(0)));

    // 2. The body as it is.
    const float speed = glm::length(body.Velocity());
    const Vec3 current = ToEuler(body.Rotation());
    const Vec3 p = body.Position();
    const Vec3 projectedRotation = current + ro;
    const Vec3 projectedPosition = targetPosition + po;

    // 3. Velocities drift toward the streamed ones.
    const float k = Clamp01(settings.velocityLerpFactor * dt);
    body.SetVelocity(body.Velocity() + (velocityGoal - body.Velocity()) * k);
    body.SetAngularVelocity(body.AngularVelocity() + (targetAngularVelocity - body.AngularVelocity()) * k);

    // How far the car is from where the stream says it is by now. The last state is older the later a packet comes,
    // or the more of them are lost: at speed, measuring from that state alone would find a car that is right where
    // it should be metres off, and pull it back or teleport it.
    const Vec3 offset = projectedPosition - p;
    const float positionDiff = glm::dot(offset, offset);
    const float rotationDiff = AngleDifference(ToEuler(targetRotation), current);
    const float lerpFactorFromSpeed = Clamp01(speed);
    const float slowFactor = settings.moveLerpFactor * dt * lerpFactorFromSpeed;
    const float threshold = settings.thresholdInterpolationBySpeed;
    // The gentle pull aims further ahead the faster the car goes. Only a slow car is pulled so, and by no more than
    // the bound below, so it never throws the car ahead.
    const Vec3 slowGoal = targetPosition + po * speed;

    // 4. Far off: there at once.
    if (settings.teleportSquareMagnitudeTrigger > 0 && positionDiff > settings.teleportSquareMagnitudeTrigger) {
        teleported = true;
        body.GetNode().SetPosition(projectedPosition);
        body.GetNode().SetRotation(targetRotation);
        return;
    }

    // 5. Position: a firm pull when fast and off, a gentle one when off, else the simulation's.
    Vec3 position = p;
    if (positionDiff > threshold && speed > threshold) {
        fastSpeedLerpPos = true;
        position = p + (projectedPosition - p) * Clamp01(dt * settings.moveLerpFactor);
    } else if (positionDiff > threshold * lerpFactorFromSpeed) {
        slowSpeedLerpPos = true;
        position = p + (slowGoal - p) * Clamp01(slowFactor);
    } else {
        simulationLerpPos = true;
    }

    // 6. Rotation alike.
    Quat rotation = body.Rotation();
    const float f = thresholdRotationFactor;
    if (rotationDiff > threshold * f && speed > threshold) {
        fastSpeedLerp = true;
        rotation = Nlerp(rotation, FromEuler(projectedRotation), Clamp01(dt * settings.rotateLerpFactor));
    } else if (rotationDiff > f * threshold * lerpFactorFromSpeed) {
        slowSpeedLerp = true;
        rotation = Nlerp(rotation, FromEuler(ToEuler(targetRotation) + ro * lerpFactorFromSpeed),
                         Clamp01(settings.rotateLerpFactor * dt * lerpFactorFromSpeed));
        if (simulationLerpPos)
            position = p + (slowGoal - p) * Clamp01(slowFactor);
    } else {
        simulationLerp = true;
    }
    // A pull never outruns the car by much: seen from behind the wheel of another car it would look like a snap.
    Vec3 correction = position - p;
    const float mostCorrection = (maxPullShareOfSpeed * std::max(speed, glm::length(targetVelocity)) + leastPull) * dt;
    if (glm::length(correction) > mostCorrection)
        correction = glm::normalize(correction) * mostCorrection;
    // The pull rides on the velocities for the steps of one frame. Placing the body instead would show it at its
    // true pose, a step ahead of the drawn one, and it would jitter back and forth.
    const Vec3 pullVelocity = dt > 0 ? correction / dt : Vec3(0);
    const Quat turn = glm::normalize(rotation * glm::inverse(body.Rotation()));
    const float angle = 2 * std::acos(std::clamp(std::abs(turn.w), 0.f, 1.f));
    const Vec3 turnAxis = glm::length(Vec3(turn.x, turn.y, turn.z)) > 1e-6f
                              ? glm::normalize(Vec3(turn.x, turn.y, turn.z)) * (turn.w < 0 ? -1.f : 1.f)
                              : Vec3(0);
    const Vec3 spinVelocity = dt > 0 ? turnAxis * angle / dt : Vec3(0);
    body.SetVelocity(body.Velocity() + pullVelocity);
    body.SetAngularVelocity(body.AngularVelocity() + spinVelocity);
    pendingPull = pullVelocity;
    pendingSpin = spinVelocity;
}

} // namespace game
