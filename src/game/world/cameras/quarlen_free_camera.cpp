/*
 * Flies the camera as a physics body that exists between Activate and Deactivate. While isActive
 * is set, LateUpdate turns the input hub's values into velocity and rotation of that body, and
 * FixedUpdate watches the same input to report when a movement has ended. LateUpdate uses the body
 * without a test, so isActive may stay set no longer than the body lives.
 */
#include "game/world/cameras/quarlen_free_camera.h"

#include "engine/async/time.h"
#include "engine/physics/primitive_colliders.h"
#include "game/core/layers.h"
#include "game/input/hub/main_input_manager.h"
#include "game/world/cameras/cinematic_camera_params.h"

namespace game {
namespace {

constexpr float bumperRadius = 0.35f; // metres
constexpr float drag = 2.5f;          // of the velocity, a second: it glides to a stop

} // namespace

void QuarlenFreeCamera::Awake() {
    // A second one takes its whole node with it, not just itself.
    if (ins && ins.Find() != this)
        GetNode().Destroy();
    else
        ins = this;
}

void QuarlenFreeCamera::OnDestroy() {
    // A destroyed duplicate must not clear the first one's entry.
    if (ins.Find() == this)
        ins = nullptr;
}

// The body is there only while the camera flies: the drivers place the camera themselves, and a body that they
// dragged about would shove the car.
void QuarlenFreeCamera::Activate() {
    OnCameraIsActiveStateChanged.Raise(true);
    isActive = true;
    LoadSettings();
    // Activating twice keeps the body that is there instead of adding a second.
    if (!rb) {
        rb = GetNode().AddComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->drag = drag;
        bumper = GetNode().AddComponent<SphereCollider>(bumperRadius);
    }
    rb->SetKinematic(false);
}

void QuarlenFreeCamera::Deactivate() {
    OnCameraIsActiveStateChanged.Raise(false);
    isActive = false;
    if (rb) {
        rb->SetKinematic(true);
        rb->DestroyNow();
        bumper->DestroyNow();
        rb = nullptr;
        bumper = nullptr;
    }
}

void QuarlenFreeCamera::LoadSettings() {
    auto& params = CinematicCameraParamsScriptable::Get();
    moveSensetivity = params.moveSensetivity.Load();
    rotateSensetivity = params.rotateSensetivity.Load();
}

void QuarlenFreeCamera::OnMove(float leftRight, float forwardBackward, float upDown) {
    const float step = moveSensetivity * Time::Delta();
    // Input is along the camera's own axes, so forward follows the view, up and down included.
    rb->AddForce(GetNode().Rotation() * Vec3(leftRight, upDown, forwardBackward) * step, ForceMode::VelocityChange);
}

void QuarlenFreeCamera::OnRotate(float LeftRight, float UpDown, float incline) {
    const float step = rotateSensetivity * Time::FixedDelta();
    const Vec3 angles = GetNode().EulerAngles();
    // Up lowers the pitch, since a positive pitch looks down.
    const float pitch = ClampAngle(angles.x - UpDown * step, -rotationConstraint, rotationConstraint);
    const float yaw = angles.y + LeftRight * step;
    const float roll =
        blockIncline ? angles.z : ClampAngle(angles.z - incline * step, -rotationConstraint, rotationConstraint);
    rb->MoveTo(rb->Position(), FromEuler({pitch, yaw, roll}));
}

float QuarlenFreeCamera::ClampAngle(float angle, float min, float max) {
    // With limits of -45 and 45, an angle of 350 counts as -10 and stays, where a plain clamp
    // would give 45.
    return Clamp(DeltaAngle(0, angle), min, max);
}

bool QuarlenFreeCamera::IsInputMove() const {
    return MainInputManager::ins->IsCameraMoving();
}

bool QuarlenFreeCamera::IsInputRotate() const {
    return MainInputManager::ins->IsCameraRotate();
}

void QuarlenFreeCamera::FixedUpdate() {
    if (!isActive)
        return;
    // Moving or turning sets the flag; it is dropped, and OnEndMove raised once, when both have
    // stopped. Going from moving to turning therefore does not end the movement.
    if (IsInputMove()) {
        isMoveStarted = true;
    } else if (isMoveStarted && !IsInputRotate()) {
        OnEndMove.Raise();
        isMoveStarted = false;
    } else if (!isMoveStarted) {
        isMoveStarted = IsInputRotate();
    }
}

void QuarlenFreeCamera::LateUpdate() {
    if (!isActive)
        return;
    const MainInputManager& hub = *MainInputManager::ins;
    if (IsInputMove())
        OnMove(hub.cameraMoveHorizontal.x, hub.cameraMoveHorizontal.y, hub.camMoveUpDown);
    else
        rb->SetVelocity({});
    if (IsInputRotate())
        OnRotate(hub.cameraLook.x, hub.cameraLook.y, hub.camRotateIncline);
    else
        rb->SetAngularVelocity({});
}

} // namespace game
