#pragma once

#include "game/garage/decor/garage_edit_customize_context.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/kit/item_template.h"

namespace engine {
class Model;
}

namespace game {

class LockPanelButton;
class MoveRotateScalePanelFull;
class UIRedoUndoWidget;

/// One element standing in the garage, in the editor's list. Choosing it again lets it go.
class BuildingElementItemView final : public Component {
public:
    static void Layout(BuildingElementItemView& row);

    void Init(const std::string& title, Action onSelect, Action onDeselect, bool selected);
    void Select();
    void Selected(bool on);

    Ref<UiText> labelText;
    Ref<Node> selector;
    bool isSelected = false;

private:
    Action onSelectCallback;
    Action onDeselectCallback;
};

/// The garage editor: what stands in the garage, the gizmo on the chosen element, and steps for those without a
/// pointer. Leaving it saves what was moved, or goes to the cart when something is new.
class GarageEditDialog final : public BaseDialogWithContext<GarageEditCustomizeContext> {
public:
    void OnOpen();
    void BackButtonActions() override;
    const std::shared_ptr<GarageEditCustomizeContext>& Visit() const { return ctx; }

    void Copy();
    Task<> DeleteSelectedItem();
    void OpenAddNewDialog();
    void ShowHideVehicle();
    void Undo();
    void Redo();
    // One step of the selected element, for keys and pads.
    void NudgeLeft() { ctx->NudgeSelected({-GarageEditCustomizeContext::nudgeMetres, 0, 0}); }
    void NudgeRight() { ctx->NudgeSelected({GarageEditCustomizeContext::nudgeMetres, 0, 0}); }
    void NudgeForward() { ctx->NudgeSelected({0, 0, GarageEditCustomizeContext::nudgeMetres}); }
    void NudgeBack() { ctx->NudgeSelected({0, 0, -GarageEditCustomizeContext::nudgeMetres}); }
    void NudgeUp() { ctx->NudgeSelected({0, GarageEditCustomizeContext::nudgeMetres, 0}); }
    void NudgeDown() { ctx->NudgeSelected({0, -GarageEditCustomizeContext::nudgeMetres, 0}); }
    void TurnLeft() { ctx->NudgeSelected({}, -GarageEditCustomizeContext::nudgeDegrees); }
    void TurnRight() { ctx->NudgeSelected({}, GarageEditCustomizeContext::nudgeDegrees); }

    ItemTemplate<BuildingElementItemView> rowTemplate;
    Ref<Node> content;
    Ref<Node> loading;
    Ref<Node> cartButton;
    Ref<Node> editTools;
    Ref<engine::Button> addButton;
    Ref<engine::Toggle> carToggle;
    Ref<UiText> countText;
    Ref<UIRedoUndoWidget> undoRedoWidget;
    Ref<MoveRotateScalePanelFull> toolPanel;
    Ref<LockPanelButton> cameraLock;

protected:
    void OnDialogClose() override;

private:
    Task<> LoadAndInitView();
    void InitView();
    void SelectBuildingElement(Ref<BuildingElementItemView> row, Ref<BuildingElementMeta> meta);
    void DeselectBuildingElement();
    void DeselectAll();
    void SaveAndLeave();
    void BackToGarage();
    Task<> Save();
};

/// One element of the catalogue, turning slowly, with what it costs.
class BuildingElementDBItemView final : public Component {
public:
    static void Layout(BuildingElementDBItemView& tile);

    /// Shows the element's model, which turns while the tile has the focus.
    void Init(std::shared_ptr<Model> model, const BuildingElementAsset& element, Action onSelectedCallback);
    void OnSelected();

    Ref<UiModelPicture> accesories3DHolder;
    Ref<UiText> nameText;
    Ref<Node> priceGold;
    Ref<UiText> priceGoldText;
    Ref<Node> priceMoney;
    Ref<UiText> priceMoneyText;

private:
    Action onSelected;
};

/// The catalogue of the garage editor. Choosing an element puts it in the garage and goes back to the editor.
class AddBuildingElementsDialog final : public BaseDialogWithContext<GarageEditCustomizeContext> {
public:
    void OnOpen();
    void BackButtonActions() override;

    ItemTemplate<BuildingElementDBItemView> tileTemplate;
    Ref<Node> content;
    Ref<UiText> roomText;

private:
    Task<> FillContent();
    Task<> OnSelected(BuildingElementAsset asset);
    void CancelAssetsLoading();

    int opening = 0; ///< so that a preview for an earlier opening is thrown away
    bool choosing = false;
};

/// One new element of the cart, with its prices.
class UICartProductItemView final : public Component {
public:
    static void Layout(UICartProductItemView& row);

    void Init(const std::string& productName, int goldPrice, int moneyPrice);

    Ref<UiText> NameText;
    Ref<UiText> PriceGoldText;
    Ref<UiText> PriceMoneyText;
    Ref<Node> goldIcon;
    Ref<Node> moneyIcon;
};

/// Pays for the new elements of the garage, priced and signed by the server, and saves the garage with them.
class UIGarageShopCartDialog final : public BaseDialogWithContext<GarageEditCustomizeContext> {
public:
    void OnOpen();
    void BackButtonActions() override;

    /// Once, however often it is pressed, and only once the cart has been priced.
    Task<> Buy();
    /// The new elements and the moves go; the garage shows as the server has it.
    void ExitToGarageWithoutBuy();

    ItemTemplate<UICartProductItemView> rowTemplate;
    Ref<Node> content;
    Ref<Node> loading;
    Ref<Node> cartPanel;
    Ref<UiText> totalCostText;
    Ref<UiText> totalCostMoneyText;
    Ref<engine::Button> buyButton;

private:
    Task<> Init();
    void ShowPriced(bool priced);

    bool priced = false;
};

} // namespace game
