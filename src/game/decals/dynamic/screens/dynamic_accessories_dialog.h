#pragma once

#include "game/decals/dynamic/dynamic_accessories_context.h"
#include "game/tuning/screens/base_tuning_dialog.h"
#include "game/ui/kit/item_template.h"
#include "game/ui/lists/ui_items_pool.h"

namespace game {

class MoveRotateScalePanelFull;
class UIMaterialSlotsSelectWidget;
class UIRedoUndoWidget;
class UndoRedoSystem;
class TooltipWidget;
struct DynamicAccessoryDataItem;

/// A row that picks by index: one kind of the catalogue, or one accessory on the car.
class DynamicAccessoryItemView final : public Component {
public:
    static void Layout(DynamicAccessoryItemView& row);

    void Init(std::string templateId, int index, Callback<int> onSelectedIndex, bool isSelected = false);
    /// For a row of the catalogue, the accessory of that template.
    void ShowModel(const std::string& address);
    void OnSelected();

    Ref<UiModelPicture> content;
    Ref<UiText> labelText;
    Ref<Node> selectMask;

private:
    int index = 0;
    Callback<int> onSelectedIndex;
};

/// The car's exhausts, sprays and superchargers: pick one to place it with the gizmo, choose its paint, copy or
/// delete it, or add one from the catalogue. Each of them shows what it does while the screen is open.
class DynamicAccessoriesDialog final : public BaseTuningDialog {
public:
    static constexpr int accessoryLimit = 10;

    void OnOpen();
    void BackButtonActions() override;

    void SelectByIndex(int index);
    void OnButtonAddAccessory();
    void OnAddNewAccessory(int catalogueIndex);
    void CopySelectedAccessory();
    void OnButtonDeleteSelectedAccessory();
    void OnChangeMaterialAction(MaterialSlot slot);
    void OnTransformToolChanged();
    void HideCatalogue();

    Ref<Node> installedItemsPanel, installedContent, emptyList;
    Ref<Node> installedAccessoriesEditPanel;
    Ref<Node> addDynamicAccessoriesWidget, catalogueContent;
    Ref<UIRedoUndoWidget> redoUndoWidget;
    Ref<UIMaterialSlotsSelectWidget> changeMaterialTypeWidget;
    Ref<MoveRotateScalePanelFull> transformingPanel;
    Ref<TooltipWidget> addAccLimitTooltip, copyAccLimitTooltip;
    Ref<UiText> countText;
    ItemTemplate<DynamicAccessoryItemView> rowTemplate;

private:
    void OnDialogClose() override;
    void FixedUpdate() override;
    void UpdateViews();
    void CheckSelectedAndDisablePanel();
    void TargetSelected();
    void OnPoseChanged();
    bool CheckAccessoryLimit() const;

    std::optional<DynamicAccessoriesContext> controller;
    std::shared_ptr<UndoRedoSystem> undoRedoSystem;
    std::optional<UIItemsPool<DynamicAccessoryItemView>> installedPool;
    std::optional<UIItemsPool<DynamicAccessoryItemView>> cataloguePool;
};

} // namespace game
