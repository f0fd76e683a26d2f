/*
 * Runs one wheel: reads its collider's contact, sets its grip and brake, and poses the visible
 * wheel. The physics step goes from position to contact to forces, and leaves slip, ground
 * stiffness and `suspensionPos` behind as shared state. The frame step adds spin, steering and
 * lean for the view. `Init` has to succeed first, since both steps use the collider and the
 * vehicle that it finds.
 */
#include "game/vehicle/wheels/wheel.h"

#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "game/core/layers.h"
#include "game/vehicle/controller/vehicle_controller.h"
#include "game/vehicle/ground/ground_detection_manager.h"

namespace game {
namespace {

constexpr float dt = Time::FixedDelta();
constexpr float TemperatureChangeSpeed = 0.1f; ///< a second
constexpr float degreesPerRpmSecond = 6.28f;
constexpr float sideGripWhenSpinning = 0.3f;
constexpr float antiRollAcceleration = 3; ///< m/s², of the stiffest bar at its fullest twist
constexpr QueryFilter groundFilter{LayerMask::All().Without(Layer::IgnoreRaycast).Without(layers::car), false};

} // namespace

void Wheel::Init() {
    if (isInitialized)
        return;
    vehicle = GetNode().GetComponentInParent<VehicleController>();
    if (!vehicle) {
        LogError("[Wheel] Parents without CarController");
        SetEnabled(false);
        return Destroy();
    }
    tuning.emplace(*this, wheelView);
    wheelCollider = GetNode().GetComponent<WheelCollider>();
    InitDamageObject();
    SetCurrentGroundConfig(GroundDetectionManager::GetDefaultGroundConfig());
    vehicle->AfterResetVehicleAction.Subscribe(Bind(this, &Wheel::ForgetSlip));
    UpdateWheelCollidersPos();
    isInitialized = true;
}

std::optional<float> Wheel::Clearance() const {
    // A hit 0.5 below the wheel leaves 0.15 under a radius of 0.35. The filter leaves out the car
    // layer, so that bodywork on it is not taken for ground.
    const auto ground = Physics::Get().Raycast({GetWheelColliderWorldPostion(), axis::down}, infinity, groundFilter);
    return ground ? std::optional(ground->distance - Radius()) : std::nullopt;
}

float Wheel::GetCurrentRotationRPMAngle() const {
    return RPM() * Time::Delta() * degreesPerRpmSecond;
}

void Wheel::SetCurrentGroundConfig(std::shared_ptr<const GroundConfig> config) {
    if (config == currentGroundConfig)
        return;
    currentGroundConfig = std::move(config);
    if (currentGroundConfig)
        groundStiffness = currentGroundConfig->wheelStiffness;
}

void Wheel::SetMotorTorque(float torque, bool force) {
    if (driveWheel || force)
        wheelCollider->motorTorque = torque;
}

void Wheel::SetSteerAngle(float angle) {
    if (IsSteeringWheel())
        wheelCollider->steerAngle = steerPercent * angle;
}

void Wheel::SetCamber(float angle) {
    camber = angle;
    OnCamberChanged.Raise(angle);
}

void Wheel::SetWheelColliderRadius(float radius) {
    wheelCollider->radius = radius;
    OnRadiusChangerInit();
}

void Wheel::UpdateGroundHits() {
    if (const std::optional<WheelHit>& contact = wheelCollider->GroundHit()) {
        ReadContact(*contact);
    } else {
        ForgetSlip();
        // Kept at 0 in the air, so the first step after landing reports the whole compression as
        // `suspensionPosDiff`.
        suspensionPos = prevSuspensionPos = suspensionPosDiff = 0;
    }
    wheelTemperature = MoveTowards(wheelTemperature, HasForwardSlip() || HasSideSlip(), TemperatureChangeSpeed * dt);
}

void Wheel::FixedUpdate() {
    UpdateWheelCollidersPos();
    FixedUpdatePositionCalculations();
    // Has to come before the next three calls: the contact supplies the ground stiffness, the slip
    // and the `suspensionPos` that they work from.
    UpdateGroundHits();
    UpdateStiffness();
    UpdateBrake();
    ApplyAntiRoll();
    OnFixedUpdate();
}

void Wheel::LateUpdate() {
    if (!vehicle->VehicleIsVisible())
        return;
    UpdateWheelCollidersPos();
    LateUpdatePositionCalculations();
    currentRotateAngle = Repeat(currentRotateAngle + GetCurrentRotationRPMAngle(), 360);
    // Applied from right to left: camber first, then steering, then the lean of the suspension.
    hubAngle = AngleAxis(LeanAngle(), axis::forward) * AngleAxis(wheelCollider->steerAngle, axis::up) *
               AngleAxis(SidedCamber(), axis::forward);
    SetPositionsToWheelViewAndWheelHub();
    if (!IsGrounded())
        maxReachedWheelHeight = std::max(maxReachedWheelHeight, Clearance().value_or(0));
}

void Wheel::ReadContact(const WheelHit& contact) {
    hit = contact;
    // Averaging with the last value smooths the slip: after 0.4, readings of 0 give 0.2, then 0.1.
    currentForwardSlip = (currentForwardSlip + std::abs(hit.forwardSlip)) / 2;
    currentSidewaysSlip = (currentSidewaysSlip + std::abs(hit.sidewaysSlip)) / 2;
    forwardSlipNormalized = currentForwardSlip / wheelCollider->forwardFriction.extremumSlip;
    sidewaysSlipNormalized = currentSidewaysSlip / wheelCollider->sidewaysFriction.extremumSlip;
    slipNormalized = std::max(forwardSlipNormalized, sidewaysSlipNormalized);

    std::shared_ptr<const GroundConfig> ground = GroundDetectionManager::GetDefaultGroundConfig();
    if (hit.collider)
        if (const Ref<IGroundEntity> entity = GroundDetectionManager::GetGroundEntity(hit.collider->GetNode()))
            ground = entity->GetGroundConfig(hit.point);
    SetCurrentGroundConfig(std::move(ground));

    const float top = wheelCollider->center.y;
    // 0 is fully extended and 1 fully compressed: with a travel of 0.2 and the top at 0, a wheel
    // at -0.05 gives 0.75.
    const float compression = InverseLerp(top - wheelCollider->suspensionDistance, top, localPosition.y);
    prevSuspensionPos = std::exchange(suspensionPos, compression);
    suspensionPosDiff = suspensionPos - prevSuspensionPos;
}

void Wheel::ForgetSlip() {
    currentForwardSlip = currentSidewaysSlip = 0;
    forwardSlipNormalized = sidewaysSlipNormalized = slipNormalized = 0;
    SetCurrentGroundConfig(GroundDetectionManager::GetDefaultGroundConfig());
}

void Wheel::UpdateStiffness() {
    wheelCollider->forwardFriction.stiffness = groundStiffness;
    // Side grip fades as the wheel spins: full at a forward slip of 1, 0.65 of it at 1.5 and 0.3
    // at 2.
    wheelCollider->sidewaysFriction.stiffness =
        groundStiffness * Lerp(sideGripWhenSpinning, 1, 2 - forwardSlipNormalized);
}

void Wheel::UpdateBrake() {
    float& applied = wheelCollider->brakeTorque;
    // The brake eases on but lets go at once. At a speed of 2 and a step of 0.02 s, each step
    // closes 4% of the gap.
    applied = currentBrakeTorque > applied ? Lerp(applied, currentBrakeTorque, brakeSpeed * dt) : currentBrakeTorque;
}

void Wheel::ApplyAntiRoll() {
    if (!IsGrounded() || !antiRollWheel || !vehicle->RB())
        return;
    const float twist = suspensionPos - antiRollWheel->suspensionPos;
    // The more compressed side is pushed up: 0.6 against 0.4, with a bar of 1 on 1000 kg, gives
    // 600 N.
    const float force = twist * antiRollBar * antiRollAcceleration * vehicle->RB()->Mass();
    vehicle->RB()->AddForceAtPosition(GetNode().Up() * force, GetNode().Position());
}

float Wheel::LeanAngle() const {
    const float x = GetNode().LocalPosition().x;
    // On its own a wheel has no lean at mid-travel: at 0.75 with a maximum of 4 it leans 1 degree,
    // with the sign of its side.
    if (!dependentSuspension || !antiRollWheel)
        return (suspensionPos - 0.5f) * maxSuspensionWheelAngle * Sign(x);
    const float twist = suspensionPos - antiRollWheel->suspensionPos;
    // Twist and sign both flip for the other wheel, so a pair with equal settings leans by the
    // same angle, at most half the maximum.
    return twist / 2 * maxSuspensionWheelAngle * Sign(x - antiRollWheel->GetNode().LocalPosition().x);
}

} // namespace game
