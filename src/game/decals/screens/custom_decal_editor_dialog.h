#pragma once

#include "game/decals/custom/custom_decal_editor_controller.h"
#include "game/decals/screens/decal_group_edit_dialog.h"

namespace game {

class UINudgeWidget;

/// One layer: its picture in its colour, and its number, which the editor's view shows beside it too.
class UICustomDecalItem final : public Component {
public:
    static void Layout(UICustomDecalItem& row);

    void Init(const CustomDecalTransform& layer, Action onSelect, bool isSelected, int index);
    void Click() const { OnSelectCallback(); }
    void SetIndex(int index);
    void Select(bool on) const;

    Ref<UiText> textName, textIndex;
    Ref<UiImage> image;
    Ref<engine::Toggle> selectMask;
    Action OnSelectCallback;
};

class UICustomDecalsListViewWidget final : public Component {
public:
    using Layer = CustomDecalEditorController::Layer;

    void Init(const std::vector<Layer>& layers, const Layer& selected, std::function<void(Layer)> onSelect);
    void OnSelect(const Layer& layer) const { OnSelectCallback(layer); }

    Ref<Node> content;
    ItemTemplate<UICustomDecalItem> itemTemplate;

private:
    Ref<UICustomDecalItem> selectedItem;
    std::function<void(Layer)> OnSelectCallback;
};

/// Composes a picture from layers of catalogue pictures in a scene of its own: added, copied, removed, recoloured,
/// put in front or behind, and moved, turned and sized with the fingers or the step buttons. The composition is not
/// kept: leaving throws it away.
class UICustomDecalEditorDialog final : public BaseTuningDialog {
public:
    void OnOpen();
    void BackButtonActions() override;

    void AddDecal();
    void Remove();
    void Copy();
    void LayerUp() const { changeLayerWidget.Up(); }
    void LayerDown() const { changeLayerWidget.Down(); }
    void OnColor(Color color) const;

    Ref<UICustomDecalsListViewWidget> decalsWidget;
    Ref<ColorPickerWidget> buttonColor;
    UIChangeLayerWidget changeLayerWidget;
    Ref<UINudgeWidget> nudgeWidget;
    Ref<Node> emptyList;

private:
    void LateUpdate() override;
    void SelectDecal(const CustomDecalEditorController::Layer& layer);
    void RefreshList();

    std::shared_ptr<CustomDecalEditorController> controller;
    /// Kept apart from the manipulator's, and never shown.
    UndoRedoSystem undoRedoSystem{20};
};

} // namespace game
