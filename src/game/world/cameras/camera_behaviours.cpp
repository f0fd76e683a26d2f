/*
 * Drives the city's camera in place of the player's choice, in several styles that share the Init
 * and Stop protocol. Init first takes over from the rig, then starts the motion: timed cuts in
 * FixedUpdate, a chain of tweens, or a coroutine that advances once a physics step. Stop ends the
 * motion by the matching means, which is a flag, a tween id or a cancellation token.
 */
#include "game/world/cameras/camera_behaviours.h"

#include "engine/async/time.h"
#include "engine/async/tween/tween.h"
#include "engine/async/waits.h"
#include "engine/scene/node_tweens.h"

namespace game {
namespace {

constexpr float longLens = 32; // degrees
constexpr char horizontalMovement[] = "HorizontalMovement";
constexpr char verticalMovement[] = "VerticalShakeMovement";

} // namespace

// The lens is saved before it is overwritten, so a second Init without a Stop between them would
// save the long lens as the one to restore. `positions` must not be empty, or `at(0)` throws. As
// `lastChangeTime` starts at 0, the first step cuts to the second place if the clock already
// exceeds the interval.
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
    // With three places, index 2 gives (2 + 1) % 3 = 0, the first again.
    currentPositionIndex = (currentPositionIndex + 1) % positions.size();
    camera->GetNode().SetPosition(positions[currentPositionIndex]->Position());
    lastChangeTime = Time::Now();
}

void AnimatedCameraBehaviour::Stop() {
    isEnabled = false;
    // The exchange empties the saved value, so a repeated Stop does not touch the lens again.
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
    // The start pose has to be in place first, because the tweens below measure their targets from
    // the current position.
    manager.EnableStaticCamera(*startPos);
    cameraTransform = manager.GetNode();
    isCurrentMovingRight = isMovingRight;
    isCurrentMovingUp = isMovingUp;
    MoveHorizontally();
    MoveVertically();
}

// One leg of an endless sway: each completion flips the direction and starts the next leg. With a
// step of 10 from x = 0, the camera goes to 10, back to 0, and so on.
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

// The same chain for the y axis, under its own id and duration, so that the two axes run
// independently.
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

void DynamicSplineCameraBehavior::Init(FreerideCameraManager& manager) {
    manager.DisableAllCams();
    cameraTransform = manager.GetNode();
    currentDistancePercentage = distancePercentage;
    // A fresh source, since the token of a cancelled one would end the loop before its first step.
    cancellationTokenSource = {};
    Glide(cancellationTokenSource.Token());
}

Task<> DynamicSplineCameraBehavior::Glide(CancellationToken token) {
    // The floor keeps an empty path from dividing by zero.
    const float length = std::max(splineContainer.Length(), 0.01f);
    for (float elapsed = distancePercentage * length; !token.IsCanceled();) {
        elapsed += Time::Delta() * speed;
        // `elapsed` is the distance travelled and keeps growing; PingPong folds it back. On a 50
        // metre path, 60 metres give 1.2, which becomes 0.8 on the way back.
        currentDistancePercentage = PingPong(elapsed / length, 1);
        const float bob =
            upDownShakingPower * std::sin(static_cast<float>(Time::Now()) * 2 * pi * upDownShakingAnimation);
        Node& camera = *cameraTransform;
        camera.SetPosition(splineContainer.PointAt(currentDistancePercentage) + axis::up * bob);
        if (trackingObj)
            camera.SetRotation(LookRotation(trackingObj->Position() - camera.Position()));
        co_await NextPhysicsStep();
    }
}

// Must precede Init: with the initial speed of 0 the progress stays at 0 and the sweep ends on its
// first step. A 60 metre path in 3 seconds gives 20 metres a second.
void RaceDynamicSplineCameraBehavior::Setup(Node& vehicle, float cameraMovementSeconds) {
    vehicleTransform = vehicle;
    splineLength = splineContainer.Length();
    currentDistancePercentage = distancePercentage;
    speed = splineLength / std::max(cameraMovementSeconds, 0.01f);
}

void RaceDynamicSplineCameraBehavior::Init(FreerideCameraManager& manager) {
    cameraManager = manager;
    manager.DisableAllCams();
    cameraTransform = manager.GetNode();
    cancellationTokenSource = {};
    Sweep(cancellationTokenSource.Token());
}

Task<> RaceDynamicSplineCameraBehavior::Sweep(CancellationToken token) {
    while (!token.IsCanceled()) {
        // Progress is a fraction of the path: at 20 metres a second on 60 metres, a step of 0.02
        // seconds adds about 0.0067.
        currentDistancePercentage += speed * Time::Delta() / std::max(splineLength, 0.01f);
        Node& camera = *cameraTransform;
        camera.SetPosition(splineContainer.PointAt(currentDistancePercentage));
        // Tested after the camera has been moved, so the last position is applied before the
        // player's camera returns.
        if (currentDistancePercentage >= 1 || currentDistancePercentage <= 0) {
            Stop();
            co_return;
        }
        if (trackingObj)
            camera.SetRotation(LookRotation(trackingObj->Position() - camera.Position()));
        co_await NextPhysicsStep();
    }
}

void RaceDynamicSplineCameraBehavior::Stop() {
    // Both the sweep's end and the event call Stop. Testing the token before cancelling it makes
    // the saved camera load just once.
    if (cameraManager && !cancellationTokenSource.IsCanceled())
        cameraManager->LoadSavedCamera();
    cancellationTokenSource.Cancel();
}

} // namespace game
