#pragma once

#include "engine/base/event.h"
#include "engine/render/material.h"
#include "game/input/bravik_input_actions.h"
#include "game/ui/undo/undo_redo_system.h"
#include "game/world/gizmo/gizmo_view.h"

namespace engine {
class Camera;
class OverlayLines;
} // namespace engine

namespace game {

class OrbitCamera;

/// The one tool for placing things on and around the car: handles to move, turn and resize a target along an
/// axis, grabbed by pointer or finger, with W, E, R choosing the tool and X the space. It stands on the editing
/// camera; screens reach it through `ins`, hand it a target with their undo history, and read the target's new pose
/// after `onEndMoving`. Each finished drag is one entry in that history; Ctrl with Z and Y steps through it, and Ctrl
/// held during a drag snaps to `snapping`'s steps (or frees them while `snapping.on`).
class AccessoriesGizmos : public Component {
public:
    struct Snapping {
        bool on = false;
        float move = 0.05f; ///< metres
        float rotate = 15;  ///< degrees
        float scale = 0.1f; ///< added to the scale by a drag; a key's step is that share of the size
    };

    static inline Ref<AccessoriesGizmos> ins;

    /// Starts or moves editing to `newTarget`. The pivot, which the handles surround, is `pivotPosition` when given;
    /// it then keeps that world offset from the target. A running drag goes on.
    void SetTarget(Node& newTarget, std::shared_ptr<UndoRedoSystem> history,
                   std::optional<Vec3> pivotPosition = std::nullopt);
    /// Back to idle from any state, emptying the history given with the target. A running drag stops without an
    /// entry, and the camera's orbit comes back.
    void RemoveTarget();

    TransformType Type() const { return type; }
    /// Raises `OnTransformTypeChanged`, also when the tool stays the same.
    void SetType(TransformType tool);
    void SetMoveType() { SetType(TransformType::Move); }
    void SetRotateType() { SetType(TransformType::Rotate); }
    void SetScaleType() { SetType(TransformType::Scale); }
    /// Scaling is always along the target's own axes, whatever the space.
    void ToggleSpace();
    /// For keys and pads: one snapping step of the tool along that axis of the space, `direction` 1 or -1. Like a
    /// drag it raises `onEndMoving` and makes one entry in the history. Nothing happens without a target or during
    /// a drag.
    void Nudge(GizmoAxis axis, float direction);

    bool IsEditing() const { return isEditing; }
    /// Off suspends the handles while the target stays.
    void SetIsEditing(bool on);
    bool IsTransforming() const { return isTransforming; }
    void ResetHasTransformedFlag() { HasTargetTransformed = false; }

    /// Puts the highlight on one object, or takes it off.
    void AddTarget(Node& object);
    void RemoveVisualTargetEffect(Node& object);

    Ref<Node> Target() const { return target; }
    Ref<Node> PivotTransform() const { return pivot; }
    GizmoAxis SelectedAxis() const { return selectedAxis; }
    const GizmoTargetTransform& Current() const { return *current; }
    const GizmoView& View() const { return view; }

    Ref<OrbitCamera> CameraOrbit; ///< switched off while a drag runs; may be empty
    std::shared_ptr<Material> outlineMaterial;
    Event<> onMoving;    ///< every frame of a drag, the first included
    Event<> onEndMoving; ///< once when a drag ends, before it is recorded
    Event<Node&> OnTargetChanged;
    Event<TransformType> OnTransformTypeChanged;
    /// Before the flag changes, so listeners still read the old value.
    Event<bool> OnTransformingGizmo;
    bool HasTargetTransformed = false; ///< set when a drag has ended; screens poll and reset it

    TransformSpace Space = TransformSpace::Local;
    Snapping snapping;
    float minSelectedDistanceCheck = 0.03f; ///< grab distance, as a share of the pivot's depth
    float moveSpeedMultiplier = 0.5f;       ///< metres moved for each metre that the pointer crosses the drag plane
    float scaleSpeedMultiplier = 1;         ///< scale added for each such metre

private:
    /// What a drag keeps from its start.
    struct Drag {
        TransformType tool;
        GizmoAxis axis;
        Vec3 targetPositionBeforeUpdate;
        Vec3 centre; ///< the pivot, about which the target turns
        Quat targetPreviousRotation;
        Vec3 targetPreviousScale;
        Vec3 direction;   ///< of the grabbed handle, in the world
        Vec3 planeNormal; ///< from the centre to the camera
        float handleLength;
        std::optional<Vec3> startHit;    ///< where it met the plane that faces the camera
        std::optional<Vec3> startOnRing; ///< where it met the plane of the ring
        Vec3 grabbedOnRing;              ///< the drawn point of the ring nearest to it
        Vec3 projectedAxis;              ///< the handle's direction as seen, in the plane that faces the camera
        std::optional<Vec3> previousHit; ///< where the pointer met that plane in the frame before
        float amount = 0;                ///< moved or resized so far, before snapping
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    void HandleShortcuts();
    void SelectHandle();
    void BeginDrag();
    void StepDrag(const Ray& ray);
    /// What the pointer moved along `direction` across the plane that faces the camera since the frame before.
    float PlaneStep(const Ray& ray, Vec3 direction);
    void EndDrag();
    void StopDrag();
    void SetIsTransforming(bool on);
    void PlacePivot();
    float CalculateDistanceMultiplier();
    bool Snaps() const;
    Vec3 NearestOnRing(const Ray& ray) const;

    GizmoView view;
    std::optional<GizmoTargetTransform> current;
    std::optional<BravikInputActions> inputActions; ///< its own, while it is enabled
    std::shared_ptr<UndoRedoSystem> undoRedoSystem = std::make_shared<UndoRedoSystem>(20);
    std::optional<Drag> drag;
    std::vector<Ref<Node>> outlineTargets;
    Ref<Camera> myCamera;
    Ref<Node> pivot; ///< "GizmoTempObject", while it is enabled
    Ref<OverlayLines> lines;
    Ref<Node> target;
    Vec3 targetOffsetToCenter;
    GizmoAxis selectedAxis = GizmoAxis::None;
    TransformType type = TransformType::Move;
    bool isEditing = false;
    bool isTransforming = false;
};

} // namespace game
