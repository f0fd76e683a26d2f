#pragma once

#include "game/decals/accessories/accessory_group_context.h"
#include "game/tuning/screens/base_tuning_dialog.h"
#include "game/ui/dialogs/ui_base_widget.h"
#include "game/ui/kit/item_template.h"
#include "game/ui/lists/ui_items_pool.h"

namespace game {

class MoveRotateScalePanelFull;
class UIMaterialSlotsSelectWidget;
class UIRedoUndoWidget;
class UndoRedoSystem;

/// One part of the group, with the marks of what this visit has done to it.
class AccessoryItemView final : public Component {
public:
    static void Layout(AccessoryItemView& row);

    void Init(AccessoryTuner::Part part, Callback<AccessoryTuner::Part> onSelect, bool isSelected);
    /// The chosen part turns in its row.
    void Select(bool on);
    void OnClick();

    Ref<UiModelPicture> preview3DHolder;
    Ref<UiText> groupName;
    Ref<UiText> groupText;
    Ref<Node> selectMask;
    TrackableItemUI badges;

private:
    AccessoryTuner::Part part;
    Callback<AccessoryTuner::Part> onSelect;
};

/// The tools of the selected part: the gizmo's tool, undo and redo, its paint, the mirror, a copy and deleting it.
class AccessoryEditWidget final : public UIBaseWidget {
public:
    static void Layout(AccessoryEditWidget& widget);

    void Init(std::shared_ptr<AccessoryTuningController> partController, Action onCopy, Action onDelete);
    void UpdateViewsOfSelected();
    void OnTransformToolChanged();
    void OnChangeMaterialTypeAction(MaterialSlot slot);
    void OnMirrorToggled(bool on);
    void OnCopy();
    void OnDelete();
    void RemoveGizmoTarget();

    Ref<UIMaterialSlotsSelectWidget> changeMaterialTypeWidget;
    Ref<MoveRotateScalePanelFull> transformingPanel;
    Ref<UIRedoUndoWidget> redoUndoWidget;
    Ref<engine::Toggle> buttonMirror;
    Ref<engine::Button> buttonCopy, buttonDelete;

private:
    using UIBaseWidget::Init;

    void FixedUpdate() override;
    void OnPoseChanged();

    std::shared_ptr<AccessoryTuningController> controller;
    std::shared_ptr<UndoRedoSystem> undoRedoSystem;
    Action onCopySelectedAccessory, onDeleteAcc;
};

/// The parts of the group chosen on the groups screen: pick one to place it with the gizmo, paint, mirror, copy or
/// delete it, and add new ones from the catalogue.
class AccessoryGroupEditDialog final : public BaseTuningDialog {
public:
    void OnOpen();
    void BackButtonActions() override;

    void OnAddAccessoryAction();
    void OnAddNewAccessoryOrSkipAdd(std::string id);
    void OnSelectAccessory(AccessoryTuner::Part part);
    void OnCopySelectedAccessory();
    void OnDeleteSelectedAccessory();
    void OnAttachToBedAction(bool attach);

    Ref<Node> content;
    ItemTemplate<AccessoryItemView> itemTemplate;
    Ref<Node> emptyList;
    Ref<AccessoryEditWidget> accessoryEditWidget;
    Ref<UiText> textPartsLimitCount;
    Ref<UiText> groupTitle;
    Ref<engine::Button> addAccessoryButton;
    Ref<engine::Toggle> buttonAttachToBed;

private:
    void UpdateAccessoriesListWidget();
    void UpdatePartsLimitText();
    void UpdateAttachToBedButtonState();
    bool CheckLimitAndShowMessage() const;

    std::shared_ptr<AccessoryGroupContext> group;
    std::shared_ptr<AccessoryGroupTuningController> groupController;
    std::shared_ptr<AccessoryTuningController> controller;
    std::optional<UIItemsPool<AccessoryItemView>> itemsPool;
};

} // namespace game
