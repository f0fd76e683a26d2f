#pragma once

#include "game/ui/kit/kit.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/world/gizmo/accessories_gizmos.h"
#include "game/world/gizmo/gizmo_nudge_panel.h"
#include "game/world/gizmo/move_rotate_scale_panel.h"

namespace game {

/// What a screen that places things on the car shows along the bottom: the gizmo's tool, the steps for keys and
/// pads, and the way back through the history.
struct PlacingTools {
    Ref<MoveRotateScalePanelFull> tools;
    Ref<UIRedoUndoWidget> undoRedo;

    /// Points them at the studio's gizmo and this history.
    void Init(std::shared_ptr<UndoRedoSystem> history) const {
        tools->Init(AccessoriesGizmos::ins, {});
        undoRedo->Init(std::move(history), true);
    }
};

namespace kit {
inline Element PlacingToolsRow(PlacingTools& into) {
    return Row({
        Widget(&MoveRotateScalePanelFull::Layout).Into(into.tools),
        Widget(&GizmoNudgePanel::Layout),
        Widget(&UIRedoUndoWidget::Layout).Into(into.undoRedo),
    });
}
} // namespace kit

} // namespace game
