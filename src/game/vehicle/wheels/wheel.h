#pragma once

#include "engine/base/event.h"
#include "engine/physics/wheel_collider.h"
#include "game/core/records/build/axes.h"
#include "game/vehicle/damage/damageable_object.h"
#include "game/vehicle/ground/ground_config.h"
#include "game/vehicle/wheels/wheel_tuning.h"

namespace game {

class VehicleController;

/// One wheel of a car, beside its `WheelCollider`. In each step it reads the ground and sets grip, brake and
/// anti-roll; in each frame it works out the pose of what is seen, which a subclass applies. A dead wheel (no
/// health left) stands on nothing.
class Wheel : public MovableDamageable {
public:
    /// Runs when it is first enabled; later calls do nothing.
    virtual void Init();

    float RPM() const { return wheelCollider->Rpm(); }
    bool IsGrounded() const { return !IsDead() && wheelCollider->IsGrounded(); }
    bool IsSteeringWheel() const { return !Approximately(steerPercent, 0); }
    float Radius() const { return wheelCollider->radius; }
    float GetCurrentWheelColliderRadius() const { return Radius(); }
    float CurrentMaxSlip() const { return std::max(currentForwardSlip, currentSidewaysSlip); }
    bool HasForwardSlip() const { return currentForwardSlip > wheelCollider->forwardFriction.asymptoteSlip; }
    bool HasSideSlip() const { return currentSidewaysSlip > wheelCollider->sidewaysFriction.asymptoteSlip; }
    float GetSuspensionTargetPosition() const { return wheelCollider->suspensionSpring.targetPosition; }
    Vec3 GetWheelColliderWorldPostion() const { return wheelCollider->WorldPose().position; }
    /// Metres from the tyre straight down to the ground, if there is any.
    std::optional<float> Clearance() const;
    /// Degrees that it spins in this frame.
    float GetCurrentRotationRPMAngle() const;

    // As of the latest step. A normalised slip is 1 where the tyre grips best.
    Vec3 Position() const { return position; }
    const WheelHit& GetHit() const { return hit; }
    Vec3 HitPoint() const { return hit.point; }
    const std::shared_ptr<const GroundConfig>& CurrentGroundConfig() const { return currentGroundConfig; }
    /// A different one also sets the grip; an empty one keeps the grip as it was.
    void SetCurrentGroundConfig(std::shared_ptr<const GroundConfig> config);
    float CurrentForwardSlip() const { return currentForwardSlip; }
    float CurrentSidewaysSlip() const { return currentSidewaysSlip; }
    float ForwardSlipNormalized() const { return forwardSlipNormalized; }
    float SidewaysSlipNormalized() const { return sidewaysSlipNormalized; }
    float SlipNormalized() const { return slipNormalized; }
    /// 0 is fully extended and 1 fully compressed.
    float SuspensionPos() const { return suspensionPos; }
    float PrevSuspensionPos() const { return prevSuspensionPos; }
    float SuspensionPosDiff() const { return suspensionPosDiff; }
    /// 0 to 1: it warms while the tyre slips.
    float WheelTemperature() const { return wheelTemperature; }
    /// The grip of the ground under it.
    float GroundStiffness() const { return groundStiffness; }
    /// N m that the brakes are asked for; the collider's own rises to it.
    float CurrentBrakeTorque() const { return currentBrakeTorque; }

    // As of the latest frame in which the car was seen
    /// Degrees that it has spun, 0 to 360.
    float CurrentRotateAngle() const { return currentRotateAngle; }
    /// Lean, steering and camber.
    Quat GetHubAngle() const { return hubAngle; }
    /// The greatest clearance since a reader last cleared it, in metres.
    float MaxReachedWheelHeight() const { return maxReachedWheelHeight; }
    void ClearMaxReachedWheelHeight() { maxReachedWheelHeight = 0; }

    /// Only a driven wheel takes it, unless forced.
    void SetMotorTorque(float torque, bool force = false);
    void SetSteerAngle(float angle);
    void SetHandBrake(bool on) { currentBrakeTorque = on && handBrakeWheel ? maxBrakeTorque : 0; }
    void SetBrakeTorque(float fraction) { currentBrakeTorque = maxBrakeTorque * fraction; }
    void SetCamber(float angle);
    void SetWheelColliderRadius(float radius);
    virtual void SetWheelbase(float /*width*/, WheelSide) {}

    /// Carries the rim and the tyre; mirrored on the left. The rig gives it.
    const Ref<Node>& WheelView() const { return wheelView; }
    void SetWheelView(Ref<Node> view) { wheelView = std::move(view); }
    /// The caliper, which grows with the rim.
    const Ref<Node>& SuspensionBrake() const { return suspensionBrake; }
    void SetSuspensionBrake(Ref<Node> brake) { suspensionBrake = std::move(brake); }
    /// Whether the effects leave this wheel alone: no dust, no smoke, no marks.
    bool StopEmitFX() const { return stopEmitFX; }
    void SetStopEmitFX(bool stop) { stopEmitFX = stop; }

    // Settings
    AxisPosition axisPosition = AxisPosition::NONE;
    WheelSide side = WheelSide::NONE;
    float steerPercent = 0; ///< its share of the steering angle, -1 to 1
    bool driveWheel = false;
    bool handBrakeWheel = false;
    float maxBrakeTorque = 0; ///< N m
    float brakeSpeed = 2;     ///< the rate, a second, at which the brake takes hold
    float antiRollBar = 0;    ///< 0 to 1
    Ref<Wheel> antiRollWheel; ///< the other one on its axle

    // What is seen
    Ref<Node> wheelHub;
    float camber = 0;
    float maxSuspensionWheelAngle = 0; ///< how much it leans over its travel
    bool dependentSuspension = false;  ///< it leans with the other wheel, as on a beam axle
    std::optional<WheelTuning> tuning; ///< once initialised

    Ref<WheelCollider> wheelCollider;

    Event<float> OnCamberChanged;

protected:
    virtual void OnFixedUpdate() {}
    virtual void FixedUpdatePositionCalculations() {}
    virtual void LateUpdatePositionCalculations() {}
    virtual void SetPositionsToWheelViewAndWheelHub() {}
    virtual void OnRadiusChangerInit() {}

    void UpdateWheelCollidersPos() { position = GetWheelColliderWorldPostion(); }
    void UpdateGroundHits();
    /// The camber as an angle about the car's forward axis.
    float SidedCamber() const { return side == WheelSide::LEFT ? -camber : camber; }

    bool isInitialized = false;
    Ref<Node> wheelView;
    Vec3 localPosition; ///< of its centre, in the collider's space
    Vec3 position;
    float currentRotateAngle = 0;
    Quat hubAngle;

private:
    void OnEnable() override { Init(); }
    void FixedUpdate() override;
    void LateUpdate() override;

    void ReadContact(const WheelHit& contact);
    void ForgetSlip();
    void UpdateStiffness();
    void UpdateBrake();
    void ApplyAntiRoll();
    float LeanAngle() const;

    Ref<VehicleController> vehicle;
    Ref<Node> suspensionBrake;
    bool stopEmitFX = false;
    float currentBrakeTorque = 0;

    WheelHit hit; ///< the latest that there was
    std::shared_ptr<const GroundConfig> currentGroundConfig;
    float groundStiffness = 0;
    float currentForwardSlip = 0;
    float currentSidewaysSlip = 0;
    float forwardSlipNormalized = 0;
    float sidewaysSlipNormalized = 0;
    float slipNormalized = 0;
    float suspensionPos = 0;
    float prevSuspensionPos = 0;
    float suspensionPosDiff = 0;
    float wheelTemperature = 0;
    float maxReachedWheelHeight = 0;
};

} // namespace game
