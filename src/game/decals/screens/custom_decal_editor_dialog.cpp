/*
 * Runs the editor that composes a decal from layers. The dialog keeps no layers of its own:
 * buttons, picker and nudge panel pass their actions to a controller, and the list is rebuilt from
 * what the controller holds. Actions that change the set of layers select first and call
 * RefreshList afterwards, because the list takes its mark from the controller's selection.
 */
#include "game/decals/screens/custom_decal_editor_dialog.h"

#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/registry/db.h"
#include "game/decals/screens/add_new_decal_dialog.h"
#include "game/decals/screens/decal_pictures.h"
#include "game/decals/screens/nudge_widget.h"
#include "game/ui/controls/color_picker_widget.h"

namespace game {

void UICustomDecalItem::Init(const CustomDecalTransform& layer, Action onSelect, bool isSelected, int index) {
    textName->SetText(layer.Name);
    // A layer without an icon gets an empty sprite, so the row still appears with its name and
    // number.
    image->sprite = layer.Icon() ? PictureOf(*layer.Icon()) : Sprite();
    image->color = layer.GetColor();
    SetIndex(index);
    OnSelectCallback = std::move(onSelect);
    Select(isSelected);
}

void UICustomDecalItem::SetIndex(int index) {
    textIndex->SetText(fmt::format("{}", index));
    GetNode().name = fmt::format("Layer {}", index);
}

void UICustomDecalItem::Select(bool on) const {
    selectMask->SetOnSilently(on);
}

// Rebuilds all rows. The old ones are destroyed, so `selectedItem` is cleared before the new rows
// are made and set again only if `selected` matches a layer; a null `selected` marks none.
void UICustomDecalsListViewWidget::Init(const std::vector<Layer>& layers, const Layer& selected,
                                        std::function<void(Layer)> onSelect) {
    OnSelectCallback = std::move(onSelect);
    content->DestroyChildren();
    selectedItem = nullptr;
    for (size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        UICustomDecalItem& row = itemTemplate.Create(*content);
        const Ref<UICustomDecalItem> self = row;
        const bool isSelected = selected && selected->Is(*layer);
        row.Init(*layer,
                 Bind(this,
                      [this, layer, self] {
                          // The owner hears of the choice first, then the mark moves. The old row
                          // is cleared before the new one is set, so clicking the chosen row again
                          // leaves it marked.
                          OnSelect(layer);
                          if (selectedItem)
                              selectedItem->Select(false);
                          selectedItem = self;
                          if (self)
                              self->Select(true);
                      }),
                 isSelected, static_cast<int>(i));
        // Remembered so that the first click on another row can clear this mark. Numbering starts
        // at 0, so the first row is "Layer 0".
        if (isSelected)
            selectedItem = row;
    }
}

void UICustomDecalEditorDialog::OnOpen() {
    // Each opening starts a new controller. The callbacks below hold shared copies of it, so it
    // lives as long as they do.
    controller = std::make_shared<CustomDecalEditorController>(ctx->GarageCamera, DB::Get<DecalsDB>());
    changeLayerWidget.Init([controller = controller](bool up) { controller->ChangeDecalLayer(up); });
    nudgeWidget->onNudge = [controller = controller](Vec2 move, float turn, float grow) {
        controller->NudgeSelected(move, turn, grow);
    };
    RefreshList();
}

void UICustomDecalEditorDialog::LateUpdate() {
    // No controller exists until OnOpen has run.
    if (controller)
        controller->LateUpdate();
}

void UICustomDecalEditorDialog::OnColor(Color color) const {
    controller->ChangeSelectedDecalColor(color);
}

void UICustomDecalEditorDialog::AddDecal() {
    UI().Open<UIAddNewDecalDialog>(ctx, Callback<int>(Bind(this, [this](int id) {
                                       // Runs only once a picture has been picked, after the
                                       // catalogue has closed; leaving the catalogue without a
                                       // pick changes nothing here.
                                       SelectDecal(controller->AddDecalByID(id));
                                       RefreshList();
                                   })));
}

void UICustomDecalEditorDialog::Copy() {
    SelectDecal(controller->CopySelectedDecal());
    RefreshList();
}

void UICustomDecalEditorDialog::Remove() {
    controller->DeleteSelected();
    SelectDecal(nullptr);
    RefreshList();
}

void UICustomDecalEditorDialog::SelectDecal(const CustomDecalEditorController::Layer& layer) {
    // A null layer, such as a copy that produced none, leaves the controller's selection and the
    // picker's colour as they are.
    if (!layer)
        return;
    controller->SelectDecal(layer);
    buttonColor->SetColorWithoutNotify(layer->GetColor());
}

void UICustomDecalEditorDialog::RefreshList() {
    decalsWidget->Init(controller->AllDecals(), controller->Selected(),
                       [this](CustomDecalEditorController::Layer layer) { SelectDecal(layer); });
    emptyList->SetActive(controller->AllDecals().empty());
}

void UICustomDecalEditorDialog::BackButtonActions() {
    controller->Exit();
    BackToTuning();
}

} // namespace game
