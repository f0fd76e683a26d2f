/*
 * Runs the orbit in LateUpdate in a fixed order: the focus trails the target, the zoom sets the
 * distance, input or the target's movement turns the angles, and the camera is put that distance
 * back from the focus along its view. The focus has to move first, because AutomaticRotation reads
 * its last step as the direction of travel. The sweep for obstacles at the end serves the follow
 * camera as well.
 */
#include "game/world/cameras/orbit_camera.h"

#include "engine/async/time.h"
#include "engine/physics/physics.h"
#include "game/input/hub/main_input_manager.h"

namespace game {

float OrbitCamera::GetAngle(Vec2 direction) {
    // With x first, 0 lies along the second component and 90 along the first; (-1, 0) gives -90,
    // which becomes 270.
    return Repeat(Degrees(std::atan2(direction.x, direction.y)), 360);
}

void OrbitCamera::Awake() {
    regularCamera = GetNode().GetComponent<Camera>();
    SetCameraPositionAndRotation(GetNode().Position(), GetNode().Rotation());
    RemoveCurrentTarget();
}

void OrbitCamera::SetTarget(Node& newTarget, CameraMovingType movementType) {
    movingType = movementType;
    target = newTarget;
    focusPoint = newTarget.Position() + targetCenterOffset;
}

void OrbitCamera::RemoveCurrentTarget() {
    target = nullptr;
    focusPoint = defaultCameraTarget + targetCenterOffset;
}

void OrbitCamera::SetPressetData(const CameraOrbitPreset& preset) {
    targetCenterOffset = preset.targetCenterOffset;
    distanceRestrictions = preset.distanceRestrictions;
    movingType = preset.cameraMovingType;
}

void OrbitCamera::SetCameraPositionAndRotation(Vec3 position, Quat rotation) {
    GetNode().SetPose(position, rotation);
    const Vec3 angles = ToEuler(rotation);
    // Brings a pitch of 350 to -10, which the default limits then raise to 2; left as it was, it
    // would be cut to 45.
    orbitAngles = {DeltaAngle(0, angles.x), angles.y};
}

void OrbitCamera::LateUpdate() {
    UpdateFocusPoint();
    currentDistance = Clamp(currentDistance + MainInputManager::ins->GetTouchZoom() * zoomSpeedTouch,
                            distanceRestrictions.x, distanceRestrictions.y);

    Quat lookRotation = GetNode().Rotation();
    if (ManualRotation() || AutomaticRotation()) {
        orbitAngles = {Clamp(orbitAngles.x, verticalAngleRestriction.x, verticalAngleRestriction.y),
                       Repeat(orbitAngles.y, 360)};
        lookRotation = FromEuler({orbitAngles, 0});
    }

    Vec3 position = focusPoint - lookRotation * axis::forward * currentDistance;
    // Scales about the world's origin, not the focus: with the default oval, (8, 2, 0) becomes (4,
    // 1.2, 0).
    if (movingType == CameraMovingType::OVAL)
        position *= oval;
    if (cameraCollission && target)
        position = UnobstructedPosition(*regularCamera, target->Position(), position, lookRotation, obstructionMask);
    GetNode().SetPose(position, lookRotation);
}

void OrbitCamera::UpdateFocusPoint() {
    // Set before the return, so that without a target the step is zero and nothing turns by
    // itself.
    previousFocusPoint = focusPoint;
    if (!target)
        return;
    const Vec3 wanted = target->Position() + targetCenterOffset;
    const float distance = glm::distance(wanted, focusPoint);
    // The share of the gap that is left: a centering of 0.5 leaves half after a second. The radius
    // then caps it: a gap of 8 with a radius of 5 keeps at most 0.625, which is 5 m.
    float lag = distance > 0.01f && focusCentering > 0 ? std::pow(1 - focusCentering, Time::UnscaledDelta()) : 1;
    if (distance > focusRadius)
        lag = std::min(lag, focusRadius / distance);
    focusPoint = Lerp(wanted, focusPoint, lag);
}

bool OrbitCamera::ManualRotation() {
    currentInput =
        Lerp(currentInput, MainInputManager::ins->GetCameraRotateInput(), Time::FixedDelta() * lerpRotateSpeed);
    if (glm::dot(currentInput, currentInput) <= 0.001f)
        return false;
    orbitAngles += currentInput * rotationSensetivity * Time::FixedDelta();
    lastManualRotationTime = Time::UnscaledNow();
    return true;
}

bool OrbitCamera::AutomaticRotation() {
    const Vec2 movement(focusPoint.x - previousFocusPoint.x, focusPoint.z - previousFocusPoint.z);
    const float squared = glm::dot(movement, movement);
    if (!automaticRotation || Time::UnscaledNow() - lastManualRotationTime < alignDelay || squared < 0.0001f)
        return false;

    const float heading = GetAngle(movement);
    const float away = std::abs(DeltaAngle(orbitAngles.y, heading));
    // Slows the turn near straight ahead and straight behind alike: with a range of 45, both 10
    // and 170 degrees away give 10 / 45, about 0.22.
    const float easing = Clamp01(std::min(away, 180 - away) / alignSmoothRange);
    const float change = rotationSensetivity * std::min(Time::UnscaledDelta(), squared) * easing;
    orbitAngles.y = MoveTowardsAngle(orbitAngles.y, heading, change);
    return true;
}

Vec3 UnobstructedPosition(const Camera& camera, Vec3 subject, Vec3 position, Quat rotation, LayerMask obstacles) {
    constexpr float staticCutDistance = 1.2f; // metres next to the subject in which nothing counts
    const float halfHeight = camera.lens.nearClip * std::tan(Radians(camera.lens.fieldOfView / 2));
    const Vec3 toNearPlane = rotation * axis::forward * camera.lens.nearClip;
    const Vec3 line = position + toNearPlane - subject;
    const float length = glm::length(line) - staticCutDistance;
    if (length <= 0)
        return position;

    const Ray path{subject + Normalized(line) * staticCutDistance, Normalized(line)};
    // The box has the size of the near plane, so the sweep covers the corners of the picture and
    // not just its centre.
    const Vec3 halfExtents(halfHeight * camera.Aspect(), halfHeight, 0.01f);
    const auto hit = Physics::Get().BoxCast(path, halfExtents, rotation, length, {obstacles, false});
    // The hit tells where the near plane can stand; the camera itself belongs nearClip behind it.
    return hit ? path.At(hit->distance) - toNearPlane : position;
}

} // namespace game
