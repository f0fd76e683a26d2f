/*
 * Turns fingers and the mouse wheel into changes of a node's pose, and each finished gesture into
 * one undo entry. `UpdateGizmo` notes the pose on the first frame of a gesture, applies that
 * frame's movement while it lasts, and on the first frame without it records the difference and
 * returns true. `Nudge` does the same in a single call and keeps no state.
 */
#include "game/decals/editing/touch_gizmos.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/ui/undo/pose_actions.h"

namespace game {
namespace {

const Touches& Fingers() {
    return Input::Get().GetTouches();
}

/// The mouse wheel stands for two fingers that pinch or twist.
bool WheelTurned() {
    // A pinch of 1 and a twist of 0 mean no change.
    return Fingers().All().size() < 2 && (Fingers().PinchScale() != 1 || Fingers().Twist() != 0);
}

bool IsOverControl(Vec2 pixel) {
    Ui* ui = Ui::Find();
    return ui && ui->Raycast(pixel);
}

} // namespace

bool TouchGizmos::IsGesturing() {
    const std::optional<Touch> primary = Fingers().Primary();
    const bool pressed = primary && primary->phase != TouchPhase::Ended;
    const Vec2 pixel = primary ? primary->position : Input::Get().MousePosition();
    // Tested on each frame, so a drag that runs onto a control ends there and is recorded.
    return (pressed || WheelTurned()) && !IsOverControl(pixel);
}

bool TouchGizmos::UpdateGizmo(PivotWrapper* target) {
    if (!target || !IsEnabled)
        return false;
    Node& node = *target->Transform;
    bool wasChanged = false;
    if (IsGesturing()) {
        // Only the first frame notes the pose, so that the entry spans the whole gesture.
        if (!transformPerformed) {
            initialPosition = node.Position();
            initialRotation = node.Rotation();
            initialScale = node.LocalScale();
        }
        // The wheel also comes with fewer than two fingers, and must not be taken for a drag.
        if (Fingers().All().size() < 2 && !WheelTurned()) {
            Move(*target);
        } else {
            Rotate(*target);
            Scale(*target);
        }
        transformPerformed = true;
    } else if (transformPerformed) {
        undoRedoSystem->PerformAction(PoseChangeSince(node, initialPosition, initialRotation, initialScale));
        wasChanged = true;
        transformPerformed = false;
    }
    // A pinch is measured per frame, so the next one has to start from this frame's result: scale
    // 2 pinched by 1.1 twice gives 2.2, then 2.42. Frames without a gesture refresh it too, which
    // picks up changes made elsewhere.
    target->CacheTransform();
    return wasChanged;
}

void TouchGizmos::Nudge(UndoRedoSystem& history, Node& target, Vec2 move, float turn, Vec3 grow) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const Vec3 position = target.Position();
    const Quat rotation = target.Rotation();
    const Vec3 scale = target.LocalScale();
    const Node& view = camera->GetNode();
    target.SetPosition(position + view.Right() * move.x + view.Up() * move.y);
    // Turned around its own new position, so the move above is kept.
    target.RotateAround(target.Position(), view.Forward(), -turn);
    target.SetLocalScale(scale * grow);
    history.PerformAction(PoseChangeSince(target, position, rotation, scale));
}

void TouchGizmos::Move(const PivotWrapper& pivot) const {
    const Ref<Camera> camera = Camera::Main();
    const std::span<const Touch> fingers = Fingers().All();
    if (!camera || fingers.empty())
        return;
    Vec2 movement;
    // The mean of the fingers: 10 and 20 pixels to the right make 15.
    for (const Touch& finger : fingers)
        movement += finger.delta / static_cast<float>(fingers.size());
    Node& node = *pivot.Transform;
    const Vec3 onScreen = camera->WorldToScreenPoint(node.Position());
    // The depth is kept, so the node slides parallel to the screen.
    node.SetPosition(camera->ScreenToWorldPoint({Vec2(onScreen) + movement, onScreen.z}));
}

void TouchGizmos::Rotate(const PivotWrapper& pivot) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    Node& node = *pivot.Transform;
    // The twist turns anticlockwise as the player sees it, and so does the target.
    node.RotateAround(node.Position(), camera->GetNode().Forward(), -Fingers().Twist());
}

void TouchGizmos::Scale(const PivotWrapper& pivot) const {
    if (LockScaleTransform)
        return;
    const float pinch = Fingers().PinchScale();
    const Vec3 cached = pivot.CachedScale();
    // With a cached scale of (0.5, 2, 1) and a pinch of 1.5, a projector becomes (0.5, 3, 1.5) and
    // a flat picture (0.75, 3, 1).
    pivot.Scale(use3DScale ? Vec3(cached.x, cached.y * pinch, cached.z * pinch)
                           : Vec3(cached.x * pinch, cached.y * pinch, 1));
}

} // namespace game
