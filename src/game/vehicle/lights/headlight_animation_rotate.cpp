/*
 * Turns the headlamps between two rotations and keeps `isOpened` and the light mesh in step.
 * Opening shows the mesh at the end of the turn; closing hides it before the turn begins.
 */
#include "game/vehicle/lights/headlight_animation_rotate.h"

#include "engine/async/waits.h"
#include "engine/scene/node_tweens.h"

namespace game {

void HeadlightAnimationRotate::Open() {
    opening = TurnTo(openedRotation).OnComplete([this] {
        onOpeningCompleted.Raise();
        SetOpened(true);
    });
}

void HeadlightAnimationRotate::Close() {
    onClose.Raise();
    SetOpened(false);
    closing = TurnTo(closedRotation);
}

Task<> HeadlightAnimationRotate::PlayForward(CancellationToken token) {
    if (IsPlayingForward())
        co_return;
    Open();
    // Waits for the duration and not for the tween, so a `Close` in between does not hold the
    // caller up.
    co_await WithCancellation(Delay(rotationDuration), token);
}

void HeadlightAnimationRotate::PlayBackward() {
    if (!IsPlayingBackward())
        Close();
}

Tween HeadlightAnimationRotate::TurnTo(Vec3 angles) {
    // Either turn may still be running, and two tweens must not rotate the same node at once.
    opening.Kill();
    closing.Kill();
    return TweenLocalRotation(GetNode(), FromEuler(angles), rotationDuration);
}

void HeadlightAnimationRotate::SetOpened(bool opened) {
    isOpened = opened;
    lightsMeshForEnable->SetActive(opened);
}

} // namespace game
