/*
 * Takes fresh positions of the camera and the pivot and derives the vectors between them.
 */
#include "game/world/gizmo/gizmo_target_transform.h"

namespace game {

void GizmoTargetTransform::UpdateTarget(Ref<Node> target) {
    TargetTransform = target;
    HasTarget = static_cast<bool>(target);
    // The old positions and vectors stay as they were, and `HasTarget` tells that they no longer
    // count.
    if (!HasTarget)
        return;
    GizmoPosition = GizmoTransform->Position();
    TargetPosition = target->Position();
    TargetToGizmoVector = TargetPosition - GizmoPosition;
    TargetToGizmoVectorNormalized = Normalized(TargetToGizmoVector);
    GizmoToTargetVector = -TargetToGizmoVector;
}

} // namespace game
