#pragma once

#include "engine/async/cancellation.h"
#include "engine/physics/wheel_collider.h"
#include "game/core/records/build/axes.h"
#include "game/vehicle/suspension/suspension_view.h"

namespace game {

class Wheel;

/// Spring targets are fractions of travel: 0 is fully extended, with the car high.
struct SuspensionControllerData {
    float defaultMaxSpringTarget = 0.8f;     ///< dropped
    float defaultMinSpringTarget = 0.01f;    ///< lifted
    float defaultMidSpringTarget = 0.55f;    ///< at rest
    float defaultSuspensionDistance = 0.35f; ///< metres of travel
    float suspensionDistanceOffset = 0;
    float liftSpeed = 0.1f; ///< below this, hops stay weak for a long time after the game starts
    // Under a held button
    float frontSuspensionLiftSpeed = 0.1f;
    float backSuspensionLiftSpeed = 0.1f;
};

/// The hydraulics of one wheel. They lift and drop it by moving the rest point of its spring.
/// There is no hop impulse: the car jumps because that point moves suddenly.
class BaseSuspensionController : public Component {
public:
    void Init(Wheel& wheel, AxisPosition axle, WheelSide wheelSide);
    /// If it is controllable, from now on it obeys the input hub.
    void ListenInputEvents();

    void SetIsControlable(bool controllable) { isControllable = controllable; }
    bool IsControllable() const { return isControllable; }
    // The rates at which a held button moves the front and the rear, whichever axle this is
    void SetFrontSuspensionLiftSpeed(float speed) { data.frontSuspensionLiftSpeed = speed; }
    void SetBackSuspensionLiftSpeed(float speed) { data.backSuspensionLiftSpeed = speed; }

    float GetSuspensionTarget() const { return currentSuspensionTargetValue; }
    /// Between lifted and dropped.
    float WithinLimits(float target) const {
        return Clamp(target, data.defaultMinSpringTarget, data.defaultMaxSpringTarget);
    }
    /// At once and unclamped, as for another player's car.
    void SetSuspensionTarget(float value) { suspensionTargetValue = currentSuspensionTargetValue = value; }
    void SetDefaultParams() { SetSuspensionTarget(data.defaultMidSpringTarget); }
    float GetWheelColliderRadius() const { return wheelCollider->radius; }

    bool IsCurrentWheel(WheelSide other) const { return other == WheelSide::TWO || EqualsSide(other); }
    bool EqualsSide(WheelSide other) const { return other == side; }
    bool CompareAxisPosition(AxisPosition other) const { return other == AxisPosition::ALL || other == axisPosition; }

    /// Throws the wheel down and, a moment later, goes back to rest.
    void Hop();
    void BlowAction() { SetDefaultParams(); }
    /// A stick's position: 1 is fully lifted and -1 fully dropped.
    void DirrectLift(float value);
    // These two act only on a controllable wheel of that side.
    void Lift(WheelSide forSide, float value);
    /// One frame of a held button: -1 lifts and 1 drops.
    void AdditiveLift(WheelSide forSide, float direction);
    /// Rises slowly from dropped to lifted.
    void LiftUpForHopping();
    void CancelLiftUpProcess() { liftUp.Cancel(); }

    // These nudge only the spring, which the next step puts back.
    void LiftSmooth(float input);
    void ShowLiftUpLimit() { LiftSmooth(1); }
    void ShowLiftDownLimit() { LiftSmooth(-1); }
    void LiftToValue(float value);

    // These act only for its own axle, or for all.
    void SetSpring(AxisPosition axle, float value);
    void SetDamper(AxisPosition axle, float value);
    void SetSuspensionDistanceOffset(AxisPosition axle, float value);
    void SetWheelBaseWidth(AxisPosition axle, float value) { Place(axle, 0, Outward(value)); }
    void SetWheelBaseHeight(AxisPosition axle, float value) { Place(axle, 1, value); }
    void SetWheelBaseLength(AxisPosition axle, float value) { Place(axle, 2, value); }
    void CopyWheelColliderPositions(AxisPosition axle, Vec3 offset, bool withCenter);

    SuspensionControllerData data;
    WheelSide side = WheelSide::NONE;
    AxisPosition axisPosition = AxisPosition::NONE;
    SuspensionView suspensionView;

private:
    void FixedUpdate() override;

    /// A left wheel's rig is the right one's mirror image.
    void InvertScaleBySide();

    float Outward(float x) const { return side == WheelSide::LEFT ? -x : x; }
    void Place(AxisPosition axle, int coordinate, float value);
    Task<> LiftUp(CancellationToken token);
    Task<> Approach(float value);

    Ref<WheelCollider> wheelCollider; ///< once initialised
    float suspensionTargetValue = 0;
    float currentSuspensionTargetValue = 0;
    LatestRequest liftUp;
    bool isControllable = false;
};

} // namespace game
