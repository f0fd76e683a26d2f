#pragma once

#include "game/world/gizmo/gizmo_target_transform.h"

namespace game {

/// Buttons that step the gizmo's target by its tool, for the player without a pointer: left and right along X, up
/// and down along Y, forward and back along Z.
class GizmoNudgePanel final : public Component {
public:
    static void Layout(GizmoNudgePanel& panel);

    void Left() { Step(GizmoAxis::X, -1); }
    void Right() { Step(GizmoAxis::X, 1); }
    void Down() { Step(GizmoAxis::Y, -1); }
    void Up() { Step(GizmoAxis::Y, 1); }
    void Back() { Step(GizmoAxis::Z, -1); }
    void Forward() { Step(GizmoAxis::Z, 1); }

private:
    static void Step(GizmoAxis axis, float direction);
};

} // namespace game
