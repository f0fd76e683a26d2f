#pragma once

#include "engine/base/event.h"
#include "game/world/gizmo/gizmo_target_transform.h"

namespace engine {
class Toggle;
}

namespace game {

class AccessoriesGizmos;

/// The three buttons that choose the gizmo's tool, for the screens that place things. It keeps its choice from one
/// `Init` to the next, and follows the tool when the W, E and R keys change it.
class MoveRotateScalePanelFull final : public Component {
public:
    static void Layout(MoveRotateScalePanelFull& panel);

    /// From now on a choice sets the gizmo's tool, then runs `onTransformToolChanged`.
    void Init(Ref<AccessoriesGizmos> gizmos, Action onTransformToolChanged);
    void ChangeTransformType(TransformType tool);
    void SelectMove() { ChangeTransformType(TransformType::Move); }
    void SelectRotate() { ChangeTransformType(TransformType::Rotate); }
    void SelectScale() { ChangeTransformType(TransformType::Scale); }
    /// Lights the button of the chosen tool alone.
    void UpdateSelectors() const;
    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }

    TransformType selectedTransformType = TransformType::Move;
    Ref<engine::Toggle> selectorMove, selectorRotate, selectorScale;
    Event<TransformType> OnSelectedMoveType;

private:
    void OnGizmoToolChanged(TransformType tool);

    Ref<AccessoriesGizmos> gizmos;
    Action onTransformToolsChanged;
};

} // namespace game
