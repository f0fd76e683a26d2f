/*
 * Works out a wheel's angles and size and writes them to the models it is given. Steering, camber
 * and the pendulum swing become local angles, and the position comes from `wheelData`. A newly
 * mounted rim or tyre has a scale of 1 until `ChangeWidth` or `SetRadius` next runs, and both of
 * those need a tyre, a rim and a collider.
 */
#include "game/vehicle/rig/axis/wheel_axis.h"

#include "engine/async/time.h"
#include "engine/physics/rigidbody.h"
#include "game/core/registry/db.h"
#include "game/vehicle/presets/vehicles_default_settings_db.h"
#include "game/vehicle/wheels/wheel_tuning.h"

namespace game {

void BaseWheelData::ChangeWheelDrive(WheelsDriveEnum wheelDrive) {
    drive = wheelDrive == WheelsDriveEnum::AllDrive ||
            (wheelDrive == WheelsDriveEnum::FrontDrive && sidePos == WheelPosition::FRONT) ||
            (wheelDrive == WheelsDriveEnum::RearDrive && sidePos == WheelPosition::BACK);
}

float WheelAxis::SteerOffset() const {
    // With a toe of 1, an offset of 2 and a collider steered by 20, this gives 23, or -23 when
    // reversed. With `isUppdateSteerOnWheelCollider` set it gives 3.
    const float steer = toe + steerOffset + (isUppdateSteerOnWheelCollider ? 0 : wheelCollider->steerAngle);
    return reverseSteer ? -steer : steer;
}

void WheelAxis::SetWheelModelSteeringKnuckleRotationAndPosition(Node& model, bool inverse) const {
    model.SetLocalEulerAngles({inverse ? -CamberWithOffset() : CamberWithOffset(), SteerOffset(), 0});
    SetWheelModelLocalPosition(model);
}

void WheelAxis::SetWheelModelOnlySteerAndCamberRotation(Node& model, bool inverse) const {
    model.SetLocalEulerAngles({0, SteerOffset(), inverse ? -CamberWithOffset() : CamberWithOffset()});
}

void WheelAxis::SetWheelModelOnlySteerRotation(Node& model, float damping, float sensitivity) {
    const float speed = glm::length(wheelCollider->AttachedBody()->Velocity());
    const float gain = speed - std::exchange(lastVelocity, speed);
    // This compares acceleration with `sensitivity`, and skips a frame of no length so that
    // nothing is divided by zero. A gain of 0.1 in 0.02 s is 5, so a sensitivity of 2 adds 10
    // degrees.
    if (std::abs(gain) > sensitivity * Time::Delta() && Time::Delta() > 0)
        pendulumAngle = Clamp(pendulumAngle + gain / Time::Delta() * sensitivity, -maxPendulumAngle, maxPendulumAngle);
    pendulumAngle *= 1 - Time::Delta() * damping;
    model.SetLocalEulerAngles({pendulumAngle, SteerOffset(), 0});
}

void WheelAxis::ChangeRim(const Node& rimTemplate) {
    if (wheel)
        wheel->GetNode().Destroy();
    wheel = rimTemplate.Clone().GetComponent<RimSettings>();
    MountOnWheel(wheel->GetNode(), *viewParrent);
    wheel->GetNode().SetLocalScale(Vec3(1));
}

void WheelAxis::SetNewTire(TireSettings& newTire) {
    tire = newTire;
    // Read before the scale becomes 1 below, because later resizing starts from the tyre's own
    // scale.
    defaultTireScale = tire->GetNode().LocalScale();
    MountOnWheel(tire->GetNode(), *viewParrent);
    tire->GetNode().SetLocalScale(Vec3(1));
}

void WheelAxis::ChangeWidth(float value) {
    width = value + 1;
    SetWidthAndRadius();
}

void WheelAxis::SetRadius(float value) {
    radius = value;
    SetWidthAndRadius();
}

void WheelAxis::SetWidthAndRadius() {
    // The tyre must be scaled first, since the rim takes its size from the result.
    tire->GetNode().SetLocalScale(SizedTireScale(defaultTireScale, width, radius));
    wheel->SetRimSize(tire->GetNode().LocalScale() * tire->rimMultipler);
    wheelCollider->radius = DB::Get<VehiclesDefaultSettingsDB>().wheelsSettings.ColliderRadius(radius);
}

} // namespace game
