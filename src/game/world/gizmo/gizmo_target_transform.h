#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// The gizmo's tool.
enum class TransformType { Move, Rotate, Scale, None };
/// The frame of the handles: the world's axes, or the pivot's own.
enum class TransformSpace { Global, Local };
/// The handle that is grabbed. `Any` is the centre box in scale and the centre disc in rotate.
enum class GizmoAxis { None, X, Y, Z, Any };

/// Where the pivot stands as the camera sees it. The gizmo keeps it up to date, and its view draws from it.
struct GizmoTargetTransform {
    explicit GizmoTargetTransform(Node& camera) : GizmoTransform(camera) {}

    /// With none, nothing is drawn any more.
    void UpdateTarget(Ref<Node> target);
    void RemoveTarget() { UpdateTarget({}); }

    Vec3 GizmoPosition; ///< the camera's
    Ref<Node> GizmoTransform;
    Vec3 TargetPosition;      ///< the pivot's
    Vec3 TargetToGizmoVector; ///< from the camera to the pivot
    Vec3 TargetToGizmoVectorNormalized;
    Vec3 GizmoToTargetVector; ///< from the pivot to the camera
    bool HasTarget = false;
    TransformType transformType = TransformType::Move;
    /// How deep the pivot stands in the camera's view, so that handles keep their size on screen.
    float DistanceMultipler = 0;
    TransformSpace Space = TransformSpace::Local;
    Ref<Node> TargetTransform; ///< the pivot
    GizmoAxis Axis = GizmoAxis::None;
};

} // namespace game
