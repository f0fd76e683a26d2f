/*
 * Turns input and tuning values into the rest point, stiffness and placing of one wheel's spring.
 * Most input goes through SetSuspensionTarget, which sets the wanted and the current target
 * together; a hop sets only the wanted one. FixedUpdate then moves the current target towards the
 * wanted one and writes it to the wheel collider. Init has to come first, as it supplies that
 * collider and the axle and side by which calls are filtered.
 */
#include "game/vehicle/suspension/base_suspension_controller.h"

#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "game/input/hub/main_input_manager.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

constexpr float hopDuration = 0.15f;   ///< seconds
constexpr float liftUpDuration = 2.5f; ///< seconds
constexpr float additiveLiftScale = 5;
constexpr float approachInterval = 0.1f; ///< seconds

} // namespace

void BaseSuspensionController::Init(Wheel& wheel, AxisPosition axle, WheelSide wheelSide) {
    SetDefaultParams();
    wheelCollider = wheel.wheelCollider;
    axisPosition = axle;
    side = wheelSide;
    // Reads the side, so it must follow the assignment above.
    InvertScaleBySide();
}

void BaseSuspensionController::InvertScaleBySide() {
    GetNode().SetLocalScale({Outward(1), 1, 1});
}

void BaseSuspensionController::ListenInputEvents() {
    // The flag counts at the moment of subscribing, so it must be set before this call. Lift and
    // AdditiveLift check it again each time, but Hop relies on this check.
    if (!isControllable || !MainInputManager::ins)
        return;
    MainInputManager& hub = *MainInputManager::ins;
    const bool front = axisPosition == AxisPosition::FRONT;
    // Lift and blow share one handler, because the value tells the direction, not the event.
    const auto lift = Bind(this, &BaseSuspensionController::Lift);
    (front ? hub.OnFrontLift : hub.OnBackLift).Subscribe(lift);
    (front ? hub.OnFrontBlow : hub.OnBackBlow).Subscribe(lift);

    const auto step = Bind(this, &BaseSuspensionController::AdditiveLift);
    (front ? hub.OnAdditiveFrontLift : hub.OnAdditiveBackLift).Subscribe(step);
    (front ? hub.OnAdditiveFrontBlow : hub.OnAdditiveBackBlow).Subscribe(step);

    // Hop events carry no side, unlike the others, so each wheel has to choose its own here.
    Event<>& leftHop = front ? hub.OnFrontLeftHop : hub.OnRearLeftHop;
    Event<>& rightHop = front ? hub.OnFrontRightHop : hub.OnRearRightHop;
    (EqualsSide(WheelSide::LEFT) ? leftHop : rightHop).Subscribe(Bind(this, &BaseSuspensionController::Hop));
}

void BaseSuspensionController::Hop() {
    // Sets only the wanted target, clamped to the lifted end (0.01 by default), and leaves the
    // movement to FixedUpdate. BlowAction later sets both targets back to 0.55.
    suspensionTargetValue = WithinLimits(0);
    CallAfter(hopDuration, Bind(this, &BaseSuspensionController::BlowAction));
}

void BaseSuspensionController::DirrectLift(float value) {
    // Turns the stick's 1 to -1 into a blend of 0 to 1. By default 1 gives 0.01, 0 gives 0.405 and
    // -1 gives 0.8, so a centred stick is not the resting 0.55.
    SetSuspensionTarget(Lerp(data.defaultMinSpringTarget, data.defaultMaxSpringTarget, (1 - value) / 2));
}

void BaseSuspensionController::Lift(WheelSide forSide, float value) {
    if (isControllable && IsCurrentWheel(forSide))
        DirrectLift(value);
}

void BaseSuspensionController::AdditiveLift(WheelSide forSide, float direction) {
    if (!isControllable || !IsCurrentWheel(forSide))
        return;
    const float rate =
        axisPosition == AxisPosition::FRONT ? data.frontSuspensionLiftSpeed : data.backSuspensionLiftSpeed;
    // At the default rate the target moves 5 * 0.1 = 0.5 a second, so the full travel of 0.79
    // takes about 1.6 seconds at any frame rate.
    SetSuspensionTarget(WithinLimits(suspensionTargetValue + direction * additiveLiftScale * rate * Time::Delta()));
}

void BaseSuspensionController::LiftUpForHopping() {
    LiftUp(liftUp.Begin());
}

void BaseSuspensionController::LiftSmooth(float input) {
    float& target = wheelCollider->suspensionSpring.targetPosition;
    target = WithinLimits(Lerp(target, 1 - Clamp01(input), Time::Delta() * data.liftSpeed));
}

void BaseSuspensionController::LiftToValue(float value) {
    StopRoutines();
    StartRoutine(Approach(value));
}

void BaseSuspensionController::SetSpring(AxisPosition axle, float value) {
    if (CompareAxisPosition(axle))
        wheelCollider->suspensionSpring.spring = value;
}

void BaseSuspensionController::SetDamper(AxisPosition axle, float value) {
    if (CompareAxisPosition(axle))
        wheelCollider->suspensionSpring.damper = value;
}

void BaseSuspensionController::SetSuspensionDistanceOffset(AxisPosition axle, float value) {
    if (!CompareAxisPosition(axle))
        return;
    data.suspensionDistanceOffset = value;
    // Starts from the default distance each time, so repeated calls do not add up: an offset of
    // 0.05 gives 0.4 m however often it is set.
    wheelCollider->suspensionDistance = data.defaultSuspensionDistance + value;
}

void BaseSuspensionController::CopyWheelColliderPositions(AxisPosition axle, Vec3 offset, bool withCenter) {
    if (!CompareAxisPosition(axle))
        return;
    const Vec3 mount = wheelCollider->GetNode().LocalPosition() - (withCenter ? wheelCollider->center : Vec3());
    // The offset's x is mirrored on the left, so one offset moves both wheels of an axle outward.
    GetNode().SetLocalPosition(mount + Vec3(Outward(offset.x), offset.y, offset.z));
    GetNode().SetLocalRotation({});
}

// The factor is the game's age, not the step's length: the pumps come up to pressure over the first seconds, and
// from then on the spring jumps to its target within one step. A hop lives on that.
void BaseSuspensionController::FixedUpdate() {
    if (!wheelCollider)
        return;
    // With the default speed of 0.1 the factor is 0.2 after two seconds of game time and reaches 1
    // after ten.
    const float pressure = static_cast<float>(Time::FixedNow()) * data.liftSpeed;
    currentSuspensionTargetValue = Lerp(currentSuspensionTargetValue, suspensionTargetValue, pressure);
    wheelCollider->suspensionSpring.targetPosition = currentSuspensionTargetValue;
}

void BaseSuspensionController::Place(AxisPosition axle, int coordinate, float value) {
    if (!CompareAxisPosition(axle))
        return;
    Vec3 place = GetNode().LocalPosition();
    place[coordinate] = value;
    GetNode().SetLocalPosition(place);
}

Task<> BaseSuspensionController::LiftUp(CancellationToken token) {
    for (float elapsed = 0; elapsed < liftUpDuration; elapsed += Time::Delta()) {
        // Sets both targets in each frame and so bypasses the blend in FixedUpdate. Halfway, at
        // 1.25 seconds, the target is 0.405.
        SetSuspensionTarget(Lerp(data.defaultMaxSpringTarget, data.defaultMinSpringTarget, elapsed / liftUpDuration));
        co_await NextFrame();
        if (token.IsCanceled()) {
            LogInfo("Lift up process was canceled.");
            co_return; // where it is
        }
    }
    // The last frame of the loop falls short of the full duration, so the end value is set exactly
    // here.
    SetSuspensionTarget(data.defaultMinSpringTarget);
}

Task<> BaseSuspensionController::Approach(float value) {
    while (!Approximately(wheelCollider->suspensionSpring.targetPosition, WithinLimits(value))) {
        LiftSmooth(value);
        co_await Delay(approachInterval);
    }
}

} // namespace game
