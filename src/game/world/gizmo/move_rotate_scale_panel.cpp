/*
 * Shows three tabs for the gizmo's tool and keeps both sides in step: `ChangeTransformType` sends
 * a choice to the gizmo, and `OnGizmoToolChanged` takes over a change made elsewhere. `Layout`
 * must run before `Init`, as it fills the selectors that `UpdateSelectors` dereferences.
 */
#include "game/world/gizmo/move_rotate_scale_panel.h"

#include "engine/ui/controls/toggle.h"
#include "game/ui/kit/kit.h"
#include "game/world/gizmo/accessories_gizmos.h"

namespace game {

void MoveRotateScalePanelFull::Layout(MoveRotateScalePanelFull& panel) {
    using namespace kit;
    Build(
        panel,
        TabBar({
            Choice("Move", Icon::OpenWith).Into(panel.selectorMove).OnClick(&MoveRotateScalePanelFull::SelectMove),
            Choice("Turn", Icon::RotateRight)
                .Into(panel.selectorRotate)
                .OnClick(&MoveRotateScalePanelFull::SelectRotate),
            Choice("Size", Icon::OpenInFull).Into(panel.selectorScale).OnClick(&MoveRotateScalePanelFull::SelectScale),
        }));
}

void MoveRotateScalePanelFull::Init(Ref<AccessoriesGizmos> gizmo, Action onTransformToolChanged) {
    // The old gizmo is let go first, so a repeated `Init` doesn't leave a second subscription.
    if (gizmos)
        gizmos->OnTransformTypeChanged.Unsubscribe(Bind(this, &MoveRotateScalePanelFull::OnGizmoToolChanged));
    gizmos = gizmo;
    onTransformToolsChanged = std::move(onTransformToolChanged);
    if (gizmos)
        gizmos->OnTransformTypeChanged.Subscribe(Bind(this, &MoveRotateScalePanelFull::OnGizmoToolChanged));
    UpdateSelectors();
}

void MoveRotateScalePanelFull::ChangeTransformType(TransformType tool) {
    selectedTransformType = tool;
    UpdateSelectors();
    OnSelectedMoveType.Raise(tool);
    // `SetType` raises the event that leads back to `OnGizmoToolChanged`. That handler only
    // updates the tabs and never calls `SetType`, so the echo ends there.
    if (gizmos)
        gizmos->SetType(tool);
    if (onTransformToolsChanged)
        onTransformToolsChanged();
}

// With `None` all three tabs are off.
void MoveRotateScalePanelFull::UpdateSelectors() const {
    selectorMove->SetOnSilently(selectedTransformType == TransformType::Move);
    selectorRotate->SetOnSilently(selectedTransformType == TransformType::Rotate);
    selectorScale->SetOnSilently(selectedTransformType == TransformType::Scale);
}

void MoveRotateScalePanelFull::OnGizmoToolChanged(TransformType tool) {
    selectedTransformType = tool;
    UpdateSelectors();
}

} // namespace game
