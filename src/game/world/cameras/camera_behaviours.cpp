#include "game/world/cameras/camera_behaviours.h"

#include "engine/async/time.h"
#include "engine/async/tween/tween.h"
#include "engine/scene/node_tweens.h"

namespace game {
namespace {

constexpr float longLens = 32; // degrees
constexpr char horizontalMovement[] = "HorizontalMovement";
constexpr char verticalMovement[] = "VerticalShakeMovement";

} // namespace

void AnimatedCameraBehaviour::Init(FreerideCameraManager& manager) {
    IsInitialized = isEnabled = true;
    camera = manager.GetCamera();
    lastChangeTime = 0;
    currentPositionIndex = 0;
    foundFieldOfView = camera->lens.fieldOfView;
    camera->lens.fieldOfView = longLens;
    target = manager.CurrentVehicleCenterView();
    manager.EnableStaticCamera(*positions.at(0));
}

void AnimatedCameraBehaviour::CameraUpdate() {
    currentPositionIndex = (currentPositionIndex + 1) % positions.size();
    camera->GetNode().SetPosition(positions[currentPositionIndex]->Position());
    lastChangeTime = Time::Now();
}

void AnimatedCameraBehaviour::Stop() {
    isEnabled = false;
    if (camera && foundFieldOfView)
        camera->lens.fieldOfView = *std::exchange(foundFieldOfView, std::nullopt);
}

void AnimatedCameraBehaviour::FixedUpdate() {
    if (isEnabled && lastChangeTime <= Time::Now() - switchPositionInterval)
        CameraUpdate();
}

void AnimatedCameraBehaviour::LateUpdate() {
    if (IsInitialized && isEnabled && target && camera) {
        Node& node = camera->GetNode();
        node.SetRotation(LookRotation(target->Position() - node.Position()));
    }
}

void DynamicCameraBehavior::Init(FreerideCameraManager& manager) {
    manager.EnableStaticCamera(*startPos);
    cameraTransform = manager.GetNode();
    isCurrentMovingRight = isMovingRight;
    isCurrentMovingUp = isMovingUp;
    MoveHorizontally();
    MoveVertically();
}

void DynamicCameraBehavior::MoveHorizontally() {
    const float step = isCurrentMovingRight ? moveDistanceX : -moveDistanceX;
    TweenLocalPosition(*cameraTransform, 0, cameraTransform->LocalPosition().x + step, moveDurationX)
        .SetEase(Ease::InOutCubic)
        .SetId(horizontalMovement)
        .OnComplete(Bind(this, [this] {
            isCurrentMovingRight = !isCurrentMovingRight;
            MoveHorizontally();
        }));
}

void DynamicCameraBehavior::MoveVertically() {
    const float step = isCurrentMovingUp ? moveDistanceY : -moveDistanceY;
    TweenLocalPosition(*cameraTransform, 1, cameraTransform->LocalPosition().y + step, moveDurationY)
        .SetEase(Ease::InOutSine)
        .SetId(verticalMovement)
        .OnComplete(Bind(this, [this] {
            isCurrentMovingUp = !isCurrentMovingUp;
            MoveVertically();
        }));
}

void DynamicCameraBehavior::Stop() {
    KillTweens(horizontalMovement);
    KillTweens(verticalMovement);
}

} // namespace game
