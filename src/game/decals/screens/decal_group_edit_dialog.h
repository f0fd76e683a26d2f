#pragma once

#include "game/decals/editing/decal_group_tuning_controller.h"
#include "game/decals/screens/decal_groups_view_dialog.h"

namespace game {

class AccessoriesGizmos;
class ColorPickerWidget;
class MoveRotateScalePanelFull;
class UICameraZoomWidget;
class UIRedoUndoWidget;
class UINudgeWidget;

/// One decal in the group's list: its catalogue number, its picture in its colour, and the marks of this visit.
class UIDecalItem final : public Component {
public:
    static void Layout(UIDecalItem& row);

    void Init(std::shared_ptr<DecalTransform> decal, Action onSelect, bool isSelected);
    void Click() const { OnSelectCallback(); }
    void ShowMirrorBadge(bool show) const { mirrorBadge->SetActive(show); }
    void Select(bool on) const;
    void UpdateUI() const;

    Ref<UiText> groupName;
    Ref<UiImage> image;
    Ref<engine::Toggle> selectMask;
    Ref<Node> mirrorBadge;
    TrackableItemUI badges;
    Action OnSelectCallback;

private:
    std::shared_ptr<DecalTransform> decal;
};

class UIDecalsListViewWidget final : public Component {
public:
    using Decal = std::shared_ptr<DecalTransform>;

    void Init(const std::vector<Decal>& decals, const Decal& selected, std::function<void(Decal)> onSelect);

    Ref<Node> content;
    ItemTemplate<UIDecalItem> itemTemplate;

private:
    /// So that the changed mark shows as soon as the selected decal is moved.
    void FixedUpdate() override;

    Ref<UIDecalItem> selectedItem;
    std::function<void(Decal)> OnSelectCallback;
};

/// Raises or lowers a decal among those it overlaps. Its owner binds the buttons.
struct UIChangeLayerWidget {
    void Init(std::function<void(bool)> callback) { onChangeLayerCallback = std::move(callback); }
    void Up() const { onChangeLayerCallback(true); }
    void Down() const { onChangeLayerCallback(false); }

    std::function<void(bool)> onChangeLayerCallback;
};

/// What is done to the selected decal: its colour, its place among the others, a copy, its removal, steps of moving,
/// turning and sizing, and the placing tool's panel while it is placed freely.
class UIDecalEditWidget final : public Component {
public:
    static void Layout(UIDecalEditWidget& widget);

    void Init(std::shared_ptr<DecalGroupTuningController> controller, Ref<AccessoriesGizmos> gizmos, Action onCopy,
              Action onDelete);
    void Selected(const std::shared_ptr<DecalTransform>& decal);
    void HideOrShow(bool show) const { GetNode().SetActive(show); }
    void RemoveGizmoTarget() const;
    void BackButtonActions() const { RemoveGizmoTarget(); }
    void OnButtonMirrorAction() const { controller->MirrorSelected(); }

    void Copy() const { onCopy(); }
    void Delete() const { onDelete(); }
    void LayerUp() const { changeLayerWidget.Up(); }
    void LayerDown() const { changeLayerWidget.Down(); }
    void OnColor(Color color) const;

    Ref<ColorPickerWidget> colorWidget;
    UIChangeLayerWidget changeLayerWidget;
    Ref<MoveRotateScalePanelFull> customTransformWidget;
    Ref<UINudgeWidget> nudgePanel;
    Ref<engine::Button> buttonCopy, buttonDelete;

private:
    void SetUpCustomTransform() const;
    void RefreshViews() const;

    std::shared_ptr<DecalGroupTuningController> controller;
    Ref<AccessoriesGizmos> gizmos;
    Action onCopy, onDelete;
};

class UIDecalPlacementButton final : public Component {
public:
    static void Layout(UIDecalPlacementButton& button);

    void Init(std::string text, std::function<void(bool)> onSelect);
    void SetValueWithoutNotify(bool on) const;
    void OnToggle(bool on);

    Ref<UiText> text;
    Ref<engine::Toggle> button;

private:
    std::function<void(bool)> onSelectAction;
};

/// The surface that the group is projected onto, chosen from a list that unfolds.
class UIDecalPlacementWidget final : public Component {
public:
    static void Layout(UIDecalPlacementWidget& widget);

    void Init(DecalPlacement placement, std::function<void(DecalPlacement)> onChange);
    void ToggleDropdown();
    void HideDropdown();

    Ref<Node> layoutDropdown, layoutCurrentPlacement;
    Ref<UiText> textCurrentPlacement;
    ItemTemplate<UIDecalPlacementButton> buttonTemplate;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Mark(DecalPlacement placement);
    void OnPlacement(DecalPlacement placement);

    std::map<DecalPlacement, Ref<UIDecalPlacementButton>> buttons;
    std::function<void(DecalPlacement)> onChangePlacementCallback;
};

/// The decals of one group: added from the catalogue, chosen, copied, removed, recoloured, reordered and moved on
/// the car, with the group's surface, mirror image, bed and free placing; moves can be undone. The camera looks
/// from the group's side, or turns freely around a decal that is placed freely.
class UIDecalGroupEditDialog final : public BaseTuningDialog {
public:
    void OnOpen(std::shared_ptr<DecalGroupsTuningController> groupsController);
    void BackButtonActions() override;

    void AddDecal();
    void ShowAffectedPartsOnly(bool state);
    void ToggleMirror(bool state);
    void ToggleAttachToBed(bool state);
    void ToggleCustomTransform(bool state);
    void ShowBottom(bool state) { ctx->ShowCurrentVehicleBottomAndFreeze(state); }
    void UndoOrRedoDone();

    Ref<UIDecalsListViewWidget> decalsWidget;
    Ref<UIDecalEditWidget> decalEditWidget;
    Ref<UIDecalPlacementWidget> placementWidget;
    Ref<UICameraZoomWidget> cameraZoomWidget;
    Ref<UIRedoUndoWidget> undoRedoWidget;
    Ref<engine::Toggle> buttonShowAffectedPartsOnly, buttonMirror, buttonAttachToBed, buttonCustomTransform,
        buttonShowBottom;
    Ref<Node> emptyList;

private:
    void OnEnableDialog() override;
    void OnDisableDialog() override;
    void LateUpdate() override;

    void SelectDecal(std::shared_ptr<DecalTransform> decal);
    void RefreshDecalsList();
    void RefreshBedState();
    void RefreshCustomTransformState();
    void RefreshZoom();
    /// Shows the limit's message when it is reached.
    bool CheckLimit() const;
    void Copy();
    void Delete();

    std::shared_ptr<DecalGroupsTuningController> groups;
    std::shared_ptr<DecalGroupTuningController> controller;
};

} // namespace game
