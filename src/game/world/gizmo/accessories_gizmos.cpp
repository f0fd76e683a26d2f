/*
 * Lets the player move, turn and scale one part by handles drawn over the scene, or by single
 * steps. SetTarget chooses and outlines the part; Update reads the shortcuts, finds the handle
 * under a press, and begins, steps and ends the drag; LateUpdate then places and draws the
 * handles. The handles sit on a temporary pivot node, kept at the target's position plus
 * targetOffsetToCenter. The optional drag holds the pose from before the drag and has a value just
 * while one is in progress. Finished changes go to the undo system with their old and new values.
 */
#include "game/world/gizmo/accessories_gizmos.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/drawables/overlay_lines.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/undo/pose_actions.h"
#include "game/world/cameras/camera_touch_pad.h"
#include "game/world/cameras/orbit_camera.h"

namespace game {
namespace {

/// Of the size at the start of a drag, so that nothing turns flat or inside out: a part of no size can no longer be
/// seen or grown again in proportion.
constexpr float minimumScale = 0.01f;
// The cosine is that between the ring's axis and the direction to the camera; 0.2 is an angle of
// about 78 degrees.
constexpr float edgeOnCosine = 0.2f; ///< below this a ring is seen too nearly edge on to follow the pointer round it

// The name with the suffix counts too, so a renamed copy of the outline is still recognised and
// neither added twice nor left behind.
bool IsHighlight(const Material& material, const std::string& highlightName) {
    return material.name == highlightName || material.name == highlightName + " (Instance)";
}

// Rounds to the nearest multiple: with a step of 5, 12 becomes 10 and 13 becomes 15. A step of
// zero or less leaves the value as it is, which also avoids a division by zero.
float SnapTo(float value, float step) {
    return step > 0 ? std::round(value / step) * step : value;
}

/// Whether a control of a screen lies there. The free part of a screen, which turns the camera, is none.
bool IsOverControl(Vec2 pixel) {
    Ui* ui = Ui::Find();
    const Ref<UiRect> hit = ui ? ui->Raycast(pixel) : nullptr;
    return hit && !hit->GetNode().GetComponent<CameraTouchPad>();
}

std::shared_ptr<Material> DefaultOutline() {
    return Material{.name = "GizmoOutline",
                    .look = Look::Unlit,
                    .color = {1, 0.78f, 0.3f, 0.9f},
                    .blend = Blend::Alpha,
                    .outline = 0.012f}
        .Copy();
}

} // namespace

void AccessoriesGizmos::Awake() {
    // A second instance destroys itself before it can take over ins. Its current stays empty, and
    // OnDisable checks for that.
    if (ins && &*ins != this) {
        Destroy();
        return;
    }
    ins = *this;
    myCamera = GetNode().GetComponent<Camera>();
    current.emplace(GetNode());
    if (!outlineMaterial)
        outlineMaterial = DefaultOutline();
}

void AccessoriesGizmos::OnDestroy() {
    // The check keeps a duplicate on its way out from clearing the reference to the instance in
    // use.
    if (ins && &*ins == this)
        ins = {};
}

void AccessoriesGizmos::OnEnable() {
    // One pivot and one set of shortcuts at a time: both go again in `OnDisable`.
    pivot = Node::Create("GizmoTempObject");
    pivot->MoveToScene(GetNode().GetScene());
    lines = pivot->AddComponent<OverlayLines>();
    lines->lineWidth = 4;
    inputActions.emplace();
    inputActions->TransformGizmos.Enable();
    // The target outlives a disable while the pivot does not, so the new pivot has to be put back
    // on it.
    if (target) {
        PlacePivot();
        current->UpdateTarget(pivot);
    }
}

void AccessoriesGizmos::OnDisable() {
    // The drag goes before the pivot, because ending it still resets the view and gives the orbit
    // camera back.
    StopDrag();
    inputActions.reset();
    if (current && current->TargetTransform)
        current->RemoveTarget();
    if (pivot)
        pivot->Destroy();
    pivot = {};
    lines = {};
}

// Without a pivotPosition the offset is zero and the part turns about its own origin. Otherwise
// the offset is kept in world axes: a part at (1, 0, 0) with its pivot at (1, 2, 0) gets (0, 2,
// 0). A null history keeps the undo system already in use; one must have been given before a drag
// ends or a nudge is made, since those use it unchecked. The old part loses its outline before
// target is overwritten.
void AccessoriesGizmos::SetTarget(Node& newTarget, std::shared_ptr<UndoRedoSystem> history,
                                  std::optional<Vec3> pivotPosition) {
    SetIsEditing(true);
    if (target)
        RemoveVisualTargetEffect(*target);
    if (history)
        undoRedoSystem = std::move(history);
    target = newTarget;
    targetOffsetToCenter = pivotPosition ? *pivotPosition - newTarget.Position() : Vec3(0);
    if (pivot) {
        pivot->SetPose(newTarget.Position() + targetOffsetToCenter, newTarget.Rotation());
        current->UpdateTarget(pivot);
    }
    OnTargetChanged.Raise(newTarget);
    AddTarget(newTarget);
}

// Needs an undo system to be set, as its history is cleared without a check. The outline comes off
// while target still names the part, and the lines are cleared so that no handles stay on screen.
void AccessoriesGizmos::RemoveTarget() {
    undoRedoSystem->ClearHistory();
    isEditing = false;
    if (target)
        RemoveVisualTargetEffect(*target);
    current->RemoveTarget();
    StopDrag();
    selectedAxis = GizmoAxis::None;
    current->Axis = GizmoAxis::None;
    target = {};
    if (lines)
        lines->Clear();
}

void AccessoriesGizmos::SetType(TransformType tool) {
    type = tool;
    current->transformType = tool;
    OnTransformTypeChanged.Raise(tool);
}

void AccessoriesGizmos::ToggleSpace() {
    Space = Space == TransformSpace::Global ? TransformSpace::Local : TransformSpace::Global;
    current->Space = Space;
}

void AccessoriesGizmos::SetIsEditing(bool on) {
    if (!isEditing)
        view.HideGizmos();
    isEditing = on;
}

void AccessoriesGizmos::SetIsTransforming(bool on) {
    OnTransformingGizmo.Raise(on);
    // The orbit camera rests during a drag, or the same movement of the pointer would turn the
    // view as well.
    if (CameraOrbit)
        CameraOrbit->SetEnabled(!on);
    view.IsTransforming = on;
    isTransforming = on;
}

// Gives the renderers under the part their own copies of the outline, skipping those that already
// carry one. The list of outlined parts makes a second call for the same part do nothing.
void AccessoriesGizmos::AddTarget(Node& object) {
    if (std::ranges::find(outlineTargets, Ref(object)) != outlineTargets.end())
        return;
    for (const Ref<MeshRenderer>& renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        const auto& extra = renderer->extraMaterials;
        if (std::ranges::none_of(extra, [&](const auto& m) { return m && IsHighlight(*m, outlineMaterial->name); }))
            renderer->extraMaterials.push_back(outlineMaterial->Copy());
    }
    outlineTargets.emplace_back(object);
}

void AccessoriesGizmos::RemoveVisualTargetEffect(Node& object) {
    // Parts that AddTarget did not list are left alone: std::erase returns the number of entries
    // removed, and zero ends the call.
    if (std::erase(outlineTargets, Ref(object)) == 0)
        return;
    for (const Ref<MeshRenderer>& renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        auto& extra = renderer->extraMaterials;
        const auto found =
            std::ranges::find_if(extra, [&](const auto& m) { return m && IsHighlight(*m, outlineMaterial->name); });
        if (found != extra.end())
            extra.erase(found);
    }
}

// The order lets a press work within one frame: SelectHandle sets the axis, BeginDrag starts on
// it, and StepDrag takes its first step, which for a move or scale just records where the pointer
// is.
void AccessoriesGizmos::Update() {
    HandleShortcuts();
    if (!target || !pivot)
        return;
    if (isEditing) {
        // Scaling changes LocalScale, so the handles have to lie along the part's own axes. Space
        // stays Local after a change of tool, until it is set again.
        if (type == TransformType::Scale)
            Space = TransformSpace::Local;
        current->Space = Space;
        SelectHandle();
    }
    const std::optional<Touch> touch = Input::Get().GetTouches().Primary();
    // A touch that is simply gone counts as released, so a drag ends even when no Ended phase was
    // seen.
    const bool released = !touch || touch->phase == TouchPhase::Ended;
    if (!drag && isEditing && selectedAxis != GizmoAxis::None && !released)
        BeginDrag();
    if (!drag)
        return;
    if (released)
        return EndDrag();
    StepDrag(myCamera->ScreenPointToRay(touch->position));
}

void AccessoriesGizmos::HandleShortcuts() {
    if (!inputActions)
        return;
    const BravikInputActions::TransformGizmosActions& keys = inputActions->TransformGizmos;
    if (keys.MoveState.WasReleasedThisFrame())
        SetMoveType();
    if (keys.RotateState.WasReleasedThisFrame())
        SetRotateType();
    if (keys.ScaleState.WasReleasedThisFrame())
        SetScaleType();
    if (keys.LocalWorldSpace.WasReleasedThisFrame())
        ToggleSpace();

    const InputDevice& keyboard = Input::Get().Keyboard();
    // Undo waits while a drag is on, because the drag computes from its starting pose and would
    // overwrite what the undo restored. While text is being typed, the keys belong to the text.
    if (!target || drag || Input::Get().typing || !keyboard["ctrl"].pressed)
        return;
    const bool undo = keyboard["z"].WasPressedThisFrame() && !keyboard["shift"].pressed;
    const bool redo =
        keyboard["y"].WasPressedThisFrame() || (keyboard["z"].WasPressedThisFrame() && keyboard["shift"].pressed);
    if (!undo && !redo)
        return;
    undo ? undoRedoSystem->Undo() : undoRedoSystem->Redo();
    // The undo system changes the part and not the pivot, so the pivot has to be moved after it.
    PlacePivot();
    HasTargetTransformed = true;
    onEndMoving.Raise();
}

void AccessoriesGizmos::SelectHandle() {
    const std::optional<Touch> touch = Input::Get().GetTouches().Primary();
    if (!touch)
        return;
    if (touch->phase == TouchPhase::Ended) {
        selectedAxis = current->Axis = GizmoAxis::None;
        return;
    }
    // A handle is picked in the frame of the press alone, so sliding onto one with the pointer
    // held down does not grab it.
    if (touch->phase != TouchPhase::Began)
        return;
    // A press on a screen's control is the control's, even where a handle lies behind it.
    if (IsOverControl(touch->position))
        return;
    const Ray ray = myCamera->ScreenPointToRay(touch->position);
    // The reach grows with the depth: at twice the depth it is twice as wide in the world, and so
    // about the same on screen.
    selectedAxis = current->Axis =
        view.GetNearestAxisOverMouse(*current, ray, minSelectedDistanceCheck * CalculateDistanceMultiplier());
}

void AccessoriesGizmos::BeginDrag() {
    SetIsTransforming(true);
    HasTargetTransformed = false;
    view.TotalScaleAmount = 0;
    view.TotalRotationAmount = Quat();

    // Tool and axis are copied because a shortcut can change type in the middle of a drag;
    // StepDrag and EndDrag go by the copy.
    Drag started{.tool = type, .axis = selectedAxis};
    started.targetPositionBeforeUpdate = target->Position();
    started.centre = started.targetPositionBeforeUpdate + targetOffsetToCenter;
    // This node carries the camera, so the normal points from the centre to it. The plane is fixed
    // for the whole drag.
    started.planeNormal = Normalized(GetNode().Position() - started.centre);
    pivot->SetPose(started.centre, target->Rotation());
    current->UpdateTarget(pivot);
    view.SetAxisInfo(*current);
    started.direction = selectedAxis == GizmoAxis::Any ? Vec3(1) : view.GetSelectedAxisDirection(*current);
    started.targetPreviousRotation = target->Rotation();
    started.targetPreviousScale = target->LocalScale();
    started.handleLength = CalculateDistanceMultiplier() * GizmoView::HANDLE_LENGTH;
    // The handle's direction as it appears on the plane facing the camera; the pointer's way is
    // measured along it.
    started.projectedAxis = Normalized(ProjectOnPlane(started.direction, started.planeNormal));
    // Has to be set before the lines below, which fill in its optional points, and before
    // NearestOnRing, which reads it.
    drag = started;

    // Update begins a drag only while a touch is there, so it is used without a check.
    const std::optional<Touch> touch = Input::Get().GetTouches().Primary();
    const Ray ray = myCamera->ScreenPointToRay(touch->position);
    if (const std::optional<float> hit = Plane::Through(drag->centre, drag->planeNormal).Raycast(ray))
        drag->startHit = ray.At(*hit);
    // If the ray misses the ring's plane, startOnRing stays empty and StepDrag takes the edge-on
    // way.
    if (const std::optional<float> hit = Plane::Through(drag->centre, drag->direction).Raycast(ray))
        drag->startOnRing = ray.At(*hit);
    if (type == TransformType::Rotate && selectedAxis != GizmoAxis::Any)
        drag->grabbedOnRing = NearestOnRing(ray);
}

// Taking away the part of the offset that runs along the ray leaves the distance to the ray;
// squares are enough for comparing. A ring without points gives the centre.
Vec3 AccessoriesGizmos::NearestOnRing(const Ray& ray) const {
    const std::vector<Vec3>& ring = view.circlesLines.Of(drag->axis);
    Vec3 nearest = drag->centre;
    float least = infinity;
    for (const Vec3 point : ring) {
        const float distance = LengthSquared(ProjectOnPlane(point - ray.origin, ray.direction));
        if (distance < least)
            std::tie(least, nearest) = std::pair(distance, point);
    }
    return nearest;
}

// Ctrl turns the setting round: with snapping on, holding it moves freely, and with snapping off,
// holding it snaps.
bool AccessoriesGizmos::Snaps() const {
    return snapping.on != Input::Get().Keyboard()["ctrl"].pressed;
}

// Gives the way along the direction since the last hit: from (0, 0, 0) to (3, 4, 0) along X it is
// 3. It also stores the new hit, so a second call in the same frame would give 0. On a miss the
// old hit stays, and the next hit makes up the whole distance.
float AccessoriesGizmos::PlaneStep(const Ray& ray, Vec3 direction) {
    const std::optional<float> hit = Plane::Through(drag->centre, drag->planeNormal).Raycast(ray);
    if (!hit)
        return 0;
    const Vec3 point = ray.At(*hit);
    const std::optional<Vec3> previous = std::exchange(drag->previousHit, point);
    return previous ? glm::dot(point - *previous, Normalized(direction)) : 0;
}

void AccessoriesGizmos::StepDrag(const Ray& ray) {
    Drag& d = *drag;
    // Move and scale go by how far the pointer crossed the plane that faces the camera, at the tool's speed, so
    // that a far part moves as readily as a near one. The first frame only finds where the pointer is.
    switch (d.tool) {
    case TransformType::Move: {
        // The sum is kept unrounded and just the applied shift snaps, or small steps would be
        // lost. With a snap of 0.5, three steps of 0.2 sum to 0.2, 0.4 and 0.6 and shift the part
        // by 0, 0.5 and 0.5.
        d.amount += PlaneStep(ray, d.projectedAxis) * moveSpeedMultiplier;
        const float shift = Snaps() ? SnapTo(d.amount, snapping.move) : d.amount;
        target->SetPosition(d.targetPositionBeforeUpdate + d.direction * shift);
        break;
    }
    case TransformType::Scale: {
        // The handle for the whole size has no direction of its own, so moving the pointer to the
        // camera's right makes the part grow.
        const Vec3 along = d.axis == GizmoAxis::Any ? GetNode().Right() : d.projectedAxis;
        d.amount += PlaneStep(ray, along) * scaleSpeedMultiplier;
        const float added = Snaps() ? SnapTo(d.amount, snapping.scale) : d.amount;
        // For the whole size, a scale of (1, 2, 2) has the normal (1/3, 2/3, 2/3), so an added 3
        // grows it by (1, 2, 2) to twice its size. For one axis, the distance of the enum value
        // from X is the component's index, which needs X, Y and Z to follow one another in
        // GizmoAxis.
        Vec3 growth{};
        if (d.axis == GizmoAxis::Any)
            growth = glm::abs(Normalized(d.targetPreviousScale)) * added; // in proportion
        else
            growth[static_cast<int>(d.axis) - static_cast<int>(GizmoAxis::X)] = added;
        Vec3 scale = d.targetPreviousScale + growth;
        // The limit has the sign of the starting scale, so a mirrored axis stays mirrored: 2
        // shrinks no further than 0.02, and -2 no further than -0.02.
        for (int i = 0; i < 3; ++i) {
            const float least = d.targetPreviousScale[i] * minimumScale;
            scale[i] = least < 0 ? std::min(scale[i], least) : std::max(scale[i], least);
        }
        target->SetLocalScale(scale);
        view.TotalScaleAmount = added;
        break;
    }
    case TransformType::Rotate: {
        if (d.axis == GizmoAxis::Any)
            break;
        const Vec3 around = Normalized(d.direction);
        // Both ways below give the whole angle since the press, not a step, so it is applied to
        // the starting pose and no rounding builds up over the frames.
        float degrees = 0;
        const std::optional<float> onRing = Plane::Through(d.centre, around).Raycast(ray);
        if (std::abs(glm::dot(around, d.planeNormal)) >= edgeOnCosine && onRing && d.startOnRing) {
            // The point grabbed on the ring follows the pointer round.
            const Vec3 from = *d.startOnRing - d.centre;
            const Vec3 to = ray.At(*onRing) - d.centre;
            // The cross product gives the sine part and the dot product the cosine part, with the
            // sign taken about the axis. Around Z, from (1, 0, 0) to (0, 1, 0) this is atan2(1,
            // 0), or 90 degrees. Past half a turn the angle goes on from -180, which is the same
            // pose.
            degrees = Degrees(std::atan2(glm::dot(glm::cross(from, to), around), glm::dot(from, to)));
        } else {
            // Seen edge on, the ring is a line, and the grabbed point of it follows the pointer along that line.
            const std::optional<float> hit = Plane::Through(d.centre, d.planeNormal).Raycast(ray);
            if (!hit || !d.startHit)
                break;
            // This is how far the grabbed point travels per radian, as seen on the plane facing
            // the camera. With a length of 2, a pointer moved by 1 along it gives 1 * 2 / 4 = 0.5
            // radians, about 29 degrees.
            const Vec3 speed = ProjectOnPlane(glm::cross(around, d.grabbedOnRing - d.centre), d.planeNormal);
            // When the grabbed point moves almost straight towards or away from the camera, its
            // speed on the plane nears zero; this floor keeps the division from spinning the part.
            const float least = 0.3f * d.handleLength;
            degrees =
                Degrees(glm::dot(ray.At(*hit) - *d.startHit, speed) / std::max(LengthSquared(speed), least * least));
        }
        if (Snaps())
            degrees = SnapTo(degrees, snapping.rotate);
        // The offset from the centre turns along with the rotation, so the part circles the
        // centre: an offset of 1 along X, turned by 90 degrees about Z, ends up along Y.
        const Quat turn = AngleAxis(degrees, around);
        target->SetPose(d.centre + turn * (d.targetPositionBeforeUpdate - d.centre), turn * d.targetPreviousRotation);
        view.TotalRotationAmount = turn;
        pivot->SetPose(d.centre, target->Rotation());
        break;
    }
    case TransformType::None: break;
    }
    // A turn has already set the pivot at the centre, which must stay put while the part circles
    // it.
    if (d.tool != TransformType::Rotate)
        PlacePivot();
    onMoving.Raise();
}

void AccessoriesGizmos::EndDrag() {
    // The drag is taken out first, so what runs on onEndMoving finds none in progress, and its
    // starting pose lives on in the copy for the undo actions.
    const Drag d = *std::exchange(drag, std::nullopt);
    PlacePivot();
    onEndMoving.Raise();
    Node& moved = *target;
    switch (d.tool) {
    case TransformType::Move:
        undoRedoSystem->PerformAction(
            std::make_unique<ChangePositionAction>(moved, d.targetPositionBeforeUpdate, moved.Position()));
        break;
    case TransformType::Rotate: {
        // A turn about a centre away from the part's origin changes its position as well. Both
        // changes go into one action, so that a single undo takes back the two together.
        std::vector<std::unique_ptr<IUndoableAction>> changes;
        changes.push_back(
            std::make_unique<ChangePositionAction>(moved, d.targetPositionBeforeUpdate, moved.Position()));
        changes.push_back(std::make_unique<ChangeRotationAction>(moved, d.targetPreviousRotation, moved.Rotation()));
        undoRedoSystem->PerformAction(std::make_unique<ChangeCompositionAction>(std::move(changes)));
        break;
    }
    case TransformType::Scale:
        undoRedoSystem->PerformAction(
            std::make_unique<ChangeScaleAction>(moved, d.targetPreviousScale, moved.LocalScale()));
        break;
    case TransformType::None: break;
    }
    if (d.tool != TransformType::None)
        HasTargetTransformed = true;
    view.TotalRotationAmount = Quat();
    view.TotalScaleAmount = 0;
    SetIsTransforming(false);
}

// Makes one step of the snapping size, whether or not snapping is on, and records it as its own
// undo action. The sign of direction gives the way: with a move step of 0.5, -1 shifts the part by
// 0.5 against the axis. Nothing happens during a drag, or without a target, a tool or a single
// axis.
void AccessoriesGizmos::Nudge(GizmoAxis axis, float direction) {
    if (!target || drag || axis == GizmoAxis::None || axis == GizmoAxis::Any || type == TransformType::None)
        return;
    Node& moved = *target;
    const int index = axis == GizmoAxis::X ? 0 : axis == GizmoAxis::Y ? 1 : 2;
    Vec3 along{};
    along[index] = 1;
    if (Space == TransformSpace::Local)
        along = moved.Rotation() * along;
    const Vec3 position = moved.Position();
    const Quat rotation = moved.Rotation();
    const Vec3 scale = moved.LocalScale();
    switch (type) {
    case TransformType::Move:
        moved.SetPosition(position + along * (snapping.move * direction));
        undoRedoSystem->PerformAction(std::make_unique<ChangePositionAction>(moved, position, moved.Position()));
        break;
    case TransformType::Rotate: {
        // The pivot's position is read before the part is changed, so rotation and position turn
        // about the same point.
        const Vec3 centre = pivot ? pivot->Position() : position;
        const Quat turn = AngleAxis(snapping.rotate * direction, along);
        moved.SetRotation(turn * rotation);
        moved.SetPosition(centre + turn * (position - centre));
        std::vector<std::unique_ptr<IUndoableAction>> changes;
        changes.push_back(std::make_unique<ChangePositionAction>(moved, position, moved.Position()));
        changes.push_back(std::make_unique<ChangeRotationAction>(moved, rotation, moved.Rotation()));
        undoRedoSystem->PerformAction(std::make_unique<ChangeCompositionAction>(std::move(changes)));
        break;
    }
    case TransformType::Scale: {
        Vec3 resized = scale;
        // Here the step multiplies, where a drag adds: with a scale step of 0.1, a size of 2
        // becomes 2.2 or 1.8. The floor on the factor keeps a large step down from flattening or
        // mirroring the part.
        resized[index] *= std::max(1 + snapping.scale * direction, minimumScale);
        moved.SetLocalScale(resized);
        undoRedoSystem->PerformAction(std::make_unique<ChangeScaleAction>(moved, scale, resized));
        break;
    }
    case TransformType::None: break;
    }
    PlacePivot();
    onEndMoving.Raise();
    HasTargetTransformed = true;
}

// Drops a drag without recording an undo action, for when the target or the gizmo goes away; a
// release of the pointer goes through EndDrag instead.
void AccessoriesGizmos::StopDrag() {
    if (!drag)
        return;
    drag.reset();
    view.TotalRotationAmount = Quat();
    view.TotalScaleAmount = 0;
    SetIsTransforming(false);
}

void AccessoriesGizmos::PlacePivot() {
    if (pivot && target)
        pivot->SetPosition(target->Position() + targetOffsetToCenter);
}

// Measures the depth along the camera's view and not the straight distance. BeginDrag multiplies
// the handle length by it, so a handle at a depth of 10 is ten times as long as at 1. The lower
// bound keeps the result above zero for a part level with the camera; without a target it is 0.
float AccessoriesGizmos::CalculateDistanceMultiplier() {
    if (!current->HasTarget)
        return current->DistanceMultipler = 0;
    const float depth = std::abs(glm::dot(current->TargetToGizmoVector, GetNode().Forward()));
    return current->DistanceMultipler = std::max(depth, 0.01f);
}

void AccessoriesGizmos::LateUpdate() {
    if (!lines)
        return;
    if (!target || !isEditing) {
        view.Draw(*current, *lines);
        return;
    }
    // The pivot turns with the target between drags too, as when the screen or an undo moves it.
    if (!drag)
        pivot->SetPose(target->Position() + targetOffsetToCenter, target->Rotation());
    // UpdateTarget has to come first, since the multiplier is computed from the vector it
    // refreshes, and the multiplier in turn sets the reach for hovering below.
    current->UpdateTarget(pivot);
    current->transformType = type;
    CalculateDistanceMultiplier();
    view.SetAxisInfo(*current);
    view.SetLines(*current);
    // Hovering is found anew in each frame, so a handle that the pointer has left does not stay
    // lit; during a drag or over a control none is hovered.
    view.hovered = GizmoAxis::None;
    if (!drag && !IsOverControl(Input::Get().MousePosition()))
        view.hovered = view.GetNearestAxisOverMouse(*current, myCamera->ScreenPointToRay(Input::Get().MousePosition()),
                                                    minSelectedDistanceCheck * current->DistanceMultipler);
    view.Draw(*current, *lines);
}

} // namespace game
