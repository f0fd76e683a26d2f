/*
 * Moves the nodes of a physics-free model to imitate hydraulics. The front part tweens a wheel
 * holder for hops and eases it for lifts, and needs `SetWheel` first. The back part eases an angle
 * for each side, then derives the body's roll from their difference and its height from the larger
 * one.
 */
#include "game/vehicle/rig/posed_suspension.h"

#include "engine/async/time.h"
#include "engine/scene/node_tweens.h"

namespace game {
namespace {

constexpr float wheelDefaultWidht = 0.55f;
constexpr float hopDuration = 0.19f; ///< seconds
constexpr float returnDuration = 0.3f;

} // namespace

void NewFrontSuspensionController::SetWheel(Node& holder) {
    rimParrent = holder;
    hopWheelPosition = defaultWheelPosition = holder.LocalPosition();
    hopWheelPosition.y = wheelHopHeight;
    defaultWheelPosition.z = wheelDefaultWidht;
}

void NewFrontSuspensionController::Hop() {
    // A running tween is stopped first, so that two never pull the holder at once.
    moving.Kill();
    moving = TweenLocalPosition(*rimParrent, hopWheelPosition, hopDuration)
                 .OnComplete(Bind(this, &NewFrontSuspensionController::SuspensionUp));
}

void NewFrontSuspensionController::SuspensionUp() {
    moving.Kill();
    moving = TweenLocalPosition(*rimParrent, defaultWheelPosition, returnDuration);
}

void NewFrontSuspensionController::Step(Vec3 goal, float strength) {
    // Covers a share of the remaining gap, so it slows near the goal: a 0.02 s frame at speed 6
    // and strength 1 covers 12% of it.
    rimParrent->SetLocalPosition(Lerp(rimParrent->LocalPosition(), goal, Time::Delta() * speedLifting * strength));
}

void NewBackSuspension::Move(WheelSide side, float goal) {
    const float step = Time::Delta() * speedLifting;
    if (side == WheelSide::LEFT)
        currentRotationLeft = Lerp(currentRotationLeft, goal, step);
    if (side == WheelSide::RIGHT)
        currentRotationRight = Lerp(currentRotationRight, goal, step);
    // Left at 10 and right at 4 give a roll of -6 degrees.
    const Quat roll =
        AngleAxis(CalcuateCurrentRotatiionOfBody(currentRotationLeft, currentRotationRight), axis::forward);
    body->SetLocalRotation(Lerp(body->LocalRotation(), roll, step));
    // The higher side alone sets the height, so lowering one side leaves the body up while the
    // other is raised. Local x and z become 0.
    body->SetLocalPosition(axis::up * Lerp(defaultPos, maxBodyHight, GetBiggerHeight()));
}

} // namespace game
