/*
 * Lays out a row of six step buttons and passes their clicks on to the gizmo that
 * `AccessoriesGizmos::ins` holds.
 */
#include "game/world/gizmo/gizmo_nudge_panel.h"

#include "game/ui/kit/kit.h"
#include "game/world/gizmo/accessories_gizmos.h"

namespace game {

void GizmoNudgePanel::Layout(GizmoNudgePanel& panel) {
    using namespace kit;
    using Self = GizmoNudgePanel;
    Build(panel, Row({
                     IconButton(Icon::KeyboardArrowLeft, "StepLeft").OnClick(&Self::Left),
                     IconButton(Icon::KeyboardArrowRight, "StepRight").OnClick(&Self::Right),
                     IconButton(Icon::KeyboardArrowUp, "StepUp").OnClick(&Self::Up),
                     IconButton(Icon::KeyboardArrowDown, "StepDown").OnClick(&Self::Down),
                     IconButton(Icon::KeyboardDoubleArrowUp, "StepForward").OnClick(&Self::Forward),
                     IconButton(Icon::KeyboardDoubleArrowDown, "StepBack").OnClick(&Self::Back),
                 }));
}

// While `ins` is empty a click does nothing. It is looked up anew for each click, so the panel
// keeps no gizmo of its own and may appear before there is one.
void GizmoNudgePanel::Step(GizmoAxis axis, float direction) {
    if (AccessoriesGizmos::ins)
        AccessoriesGizmos::ins->Nudge(axis, direction);
}

} // namespace game
