/*
 * Lets the player furnish the decorated garage through three dialogs: the editor with its list of
 * placed elements, the catalogue to add from, and the cart to pay in. They hand one editing
 * context to each other, and the selection, the undo history and the cart live there, so they
 * outlast any single screen. Leaving for the hub goes through OpenHub. Where a method waits or
 * closes its dialog, it first copies ctx into a local and works with that afterwards.
 */
#include "game/garage/screens/garage_edit_dialog.h"

#include "engine/assets/assets.h"
#include "engine/async/time.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/render/model.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_model_picture.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/api/wallet/currency_service.h"
#include "game/garage/my_garage_context.h"
#include "game/garage/screens/garage_dialog.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/helpers/node_helpers.h"
#include "game/ui/pop_ups/are_you_sure_dialog.h"
#include "game/ui/pop_ups/message_dialogs.h"
#include "game/ui/pop_ups/not_enough_dialog.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/world/gizmo/accessories_gizmos.h"
#include "game/world/gizmo/move_rotate_scale_panel.h"
#include "game/world/studio/screens/tuning_widgets.h"
#include "wire/storage/decorated_garage.h"

namespace game {
namespace {

/// Elements face -Z; a tile sees them from the front and a little to the side, and turns the one with the focus.
constexpr ModelPictures::Side elementSide{.yaw = 28, .pitch = 16};

/// Back to the hub, which builds the garage anew from the server and brings the car out.
void OpenHub(GarageEditCustomizeContext& ctx) {
    // The editor can hide the car, so it is shown again before the hub takes over.
    ctx.ShowVehicle();
    UI().Open<GarageDialog>(ctx.MyGarage);
}

} // namespace

void BuildingElementItemView::Init(const std::string& title, Action onSelect, Action onDeselect, bool selected) {
    Selected(selected);
    onSelectCallback = std::move(onSelect);
    onDeselectCallback = std::move(onDeselect);
    labelText->SetText(title);
}

void BuildingElementItemView::Select() {
    // A click on a selected row asks for the opposite. The row does not change its own mark here:
    // the editor does so through Selected, which keeps the rows in step with each other.
    const Action& action = isSelected ? onDeselectCallback : onSelectCallback;
    if (action)
        action();
}

void BuildingElementItemView::Selected(bool on) {
    isSelected = on;
    selector->SetActive(on);
}

void GarageEditDialog::OnOpen() {
    toolPanel->Init(ctx->Gizmos, {});
    undoRedoWidget->Init(ctx->History, true);
    // A context that comes back from the catalogue or the cart may be built already, and then the
    // list shows at once without the loading state.
    if (ctx->IsInitialized())
        InitView();
    else
        LoadAndInitView();
}

Task<> GarageEditDialog::LoadAndInitView() {
    loading->SetActive(true);
    content->SetActive(false);
    co_await ctx->InitToEdit();
    InitView();
}

// Builds every row anew from the controller's elements, so copying and deleting call it to refresh
// the count, the buttons and the selection along with the list.
void GarageEditDialog::InitView() {
    loading->SetActive(false);
    content->SetActive(true);
    cartButton->SetActive(!ctx->IsCartEmpty());
    carToggle->SetOnSilently(ctx->IsVehicleHidden());
    const auto elements = ctx->Controller->Elements();
    content->DestroyChildren();
    for (const Ref<BuildingElementMeta>& element : elements) {
        BuildingElementItemView& row = rowTemplate.Create(*content);
        const std::optional<BuildingElementAsset> asset = ctx->Catalogue.TryGet(element->id);
        // An element that the catalogue does not know is listed by its id. The last argument marks
        // the selected element again, so the selection survives the rebuild.
        row.Init(asset ? asset->name : element->id,
                 Bind(this, [this, row = Ref(row), element] { SelectBuildingElement(row, element); }),
                 Bind(this, &GarageEditDialog::DeselectBuildingElement), element == ctx->SelectedSpawnedElement);
    }
    countText->SetText(fmt::format("{} of {}", elements.size(), wire::mostGarageElements));
    addButton->interactable = ctx->CanAddElement();
    editTools->SetActive(static_cast<bool>(ctx->SelectedSpawnedElement));
}

void GarageEditDialog::SelectBuildingElement(Ref<BuildingElementItemView> row, Ref<BuildingElementMeta> meta) {
    // Clears the marks of all rows first, so that one at most is selected. This touches only the
    // rows, and the context learns of the change from SetSelectedElement.
    DeselectAll();
    row->Selected(true);
    ctx->SetSelectedElement(*meta);
    editTools->SetActive(true);
}

void GarageEditDialog::DeselectBuildingElement() {
    DeselectAll();
    ctx->DeselectElement();
    editTools->SetActive(false);
}

void GarageEditDialog::DeselectAll() {
    for (const Ref<Node>& child : content->Children())
        if (const Ref<BuildingElementItemView> row = child->GetComponent<BuildingElementItemView>())
            row->Selected(false);
}

void GarageEditDialog::Copy() {
    ctx->CopySelectedElement();
    InitView();
}

Task<> GarageEditDialog::DeleteSelectedItem() {
    // The rows are rebuilt only after the removal has finished, or the deleted element could still
    // be listed.
    co_await ctx->DeleteSelectedElement();
    DeselectAll();
    InitView();
}

void GarageEditDialog::OpenAddNewDialog() {
    // The add button is refreshed only by InitView, so both conditions are checked again on the
    // call itself.
    if (!ctx->IsInitialized() || !ctx->CanAddElement())
        return;
    UI().Open<AddBuildingElementsDialog>(ctx);
    Close();
}

void GarageEditDialog::ShowHideVehicle() {
    // The toggle is on while the car is hidden, the same sense in which InitView sets it.
    carToggle->IsOn() ? ctx->HideVehicle() : ctx->ShowVehicle();
}

void GarageEditDialog::Undo() {
    undoRedoWidget->UndoAction();
}

void GarageEditDialog::Redo() {
    undoRedoWidget->RedoAction();
}

void GarageEditDialog::BackButtonActions() {
    // While the garage is being rebuilt, its record holds only what has arrived so far.
    if (!ctx->IsInitialized())
        return;
    // Elements still to be paid for lead to the cart, and only an empty cart leads to the question
    // about saving.
    if (!ctx->IsCartEmpty()) {
        UI().Open<UIGarageShopCartDialog>(ctx);
        return Close();
    }
    // The way to the hub hangs on the closing of the question, not on its answer, so declining to
    // save leaves the editor too.
    UI().Open<AreYouSureDialog>(WhenClosed(Bind(this, &GarageEditDialog::BackToGarage)),
                                "Do you want to save the changes?", Bind(this, &GarageEditDialog::SaveAndLeave));
}

void GarageEditDialog::SaveAndLeave() {
    Save();
}

Task<> GarageEditDialog::Save() {
    // The editor may close while the save is still running, so the coroutine keeps its own hold on
    // the context.
    const auto context = ctx;
    if (!co_await context->SaveWithEmptyCart())
        ShowErrorPopUp("Your garage could not be saved. It stays as it was.");
}

void GarageEditDialog::BackToGarage() {
    const auto context = ctx;
    Close();
    OpenHub(*context);
}

void GarageEditDialog::OnDialogClose() {
    cameraLock->Unlock();
    // Moving on to the cart or the catalogue closes the editor as well, so edit mode ends there
    // too and not only on the way to the hub.
    ctx->ExitEditMode();
}

void BuildingElementDBItemView::Init(std::shared_ptr<Model> model, const BuildingElementAsset& element,
                                     Action onSelectedCallback) {
    priceGoldText->SetText(Formatters::FormatGold(element.goldCost));
    // A price of zero hides its part of the tile: a gold cost of 0 with a money cost of 500 shows
    // money alone, and an element that costs neither shows no price.
    priceGold->SetActive(element.goldCost > 0);
    priceMoneyText->SetText(Formatters::FormatMoney(element.moneyCost));
    priceMoney->SetActive(element.moneyCost > 0);
    nameText->SetText(element.name);
    onSelected = std::move(onSelectedCallback);
    accesories3DHolder->side = elementSide;
    accesories3DHolder->turningWhenFocused = UiModelPicture::usualTurning;
    accesories3DHolder->Show(element.assetRef, ModelPictures::Placing(std::move(model)));
}

void BuildingElementDBItemView::OnSelected() {
    if (onSelected)
        onSelected();
}

void AddBuildingElementsDialog::OnOpen() {
    choosing = false;
    roomText->SetText(
        fmt::format("{} of {} places taken", ctx->Controller->Elements().size(), wire::mostGarageElements));
    FillContent();
}

Task<> AddBuildingElementsDialog::FillContent() {
    // Each fill remembers its own number, and a later fill or a cancel raises the counter. If this
    // one holds 1 and a cancel makes it 2, the next model to arrive finds them unequal and the
    // fill stops before it touches a destroyed tile.
    const int mine = ++opening;
    content->DestroyChildren();
    std::vector<std::pair<Ref<BuildingElementDBItemView>, BuildingElementAsset>> tiles;
    for (const BuildingElementAsset& asset : ctx->Catalogue.List()) {
        // An element without a model reference gets no tile, so it cannot be chosen.
        if (asset.assetRef.empty())
            continue;
        BuildingElementDBItemView& tile = tileTemplate.Create(*content);
        tile.nameText->SetText(asset.name);
        tiles.emplace_back(tile, asset);
    }
    // One model at a time, in the catalogue's order; each tile shows before its model arrives.
    for (const auto& [tile, asset] : tiles) {
        const std::shared_ptr<Model> model = co_await Assets::LoadAsync<Model>(asset.assetRef);
        if (mine != opening || !tile)
            co_return;
        if (!model)
            throw Error("The garage element {} could not be loaded", asset.assetRef);
        // The callback arrives together with the model, so clicking a tile that shows only its
        // name does nothing.
        tile->Init(model, asset, Bind(this, [this, asset] { OnSelected(asset); }));
    }
}

Task<> AddBuildingElementsDialog::OnSelected(BuildingElementAsset asset) {
    // A second click during the wait below would add another element, so the flag stays set until
    // the dialog is opened again. The asset is passed by value because the tile whose callback
    // held it is destroyed before the end.
    if (choosing)
        co_return;
    choosing = true;
    const auto context = ctx;
    co_await context->SelectAddNewElement(asset);
    CancelAssetsLoading();
    UI().Open<GarageEditDialog>(context);
    Close();
}

void AddBuildingElementsDialog::CancelAssetsLoading() {
    // Raising the number is what stops a running fill; removing the tiles alone would leave it
    // loading the current model and then going on.
    ++opening;
    content->DestroyChildren();
}

void AddBuildingElementsDialog::BackButtonActions() {
    const auto context = ctx;
    CancelAssetsLoading();
    UI().Open<GarageEditDialog>(context);
    Close();
}

void UICartProductItemView::Init(const std::string& productName, int goldPrice, int moneyPrice) {
    NameText->SetText(productName);
    PriceGoldText->SetText(Formatters::FormatGold(goldPrice));
    // A zero price hides the icon, while the text beside it is set in either case.
    goldIcon->SetActive(goldPrice > 0);
    PriceMoneyText->SetText(Formatters::FormatMoney(moneyPrice));
    moneyIcon->SetActive(moneyPrice > 0);
}

void UIGarageShopCartDialog::OnOpen() {
    content->DestroyChildren();
    Init();
}

Task<> UIGarageShopCartDialog::Init() {
    ShowPriced(false);
    const auto context = ctx;
    const std::optional<ShopCartGeneral> cart = co_await context->PrepareShopCart();
    // Without a priced cart the dialog stays in its loading state and Buy does nothing, but the
    // ways back still work.
    if (!cart)
        co_return;
    totalCostText->SetText(Formatters::FormatGold(cart->TotalGoldPrice()));
    totalCostMoneyText->SetText(Formatters::FormatMoney(cart->TotalMoneyPrice()));
    // Cleared again after the wait, so that lines added by another run in the meantime are not
    // shown twice.
    content->DestroyChildren();
    for (const ShopCartGeneralItem& line : cart->products) {
        const Wallet price = line.price.value_or(Wallet());
        const std::optional<BuildingElementAsset> asset = context->Catalogue.TryGet(line.id);
        rowTemplate.Create(*content).Init(asset ? asset->name : line.id, price.Gold(), price.Money());
    }
    ShowPriced(true);
    buyButton->Select();
}

void UIGarageShopCartDialog::ShowPriced(bool ready) {
    // Buy checks this flag itself and does not rely on the button being disabled.
    priced = ready;
    loading->SetActive(!ready);
    cartPanel->SetActive(ready);
    buyButton->interactable = ready;
}

Task<> UIGarageShopCartDialog::Buy() {
    const auto context = ctx;
    // The context knows whether a purchase is running, so a second one is refused even from a cart
    // that was closed and opened again.
    if (!priced || context->IsBuying())
        co_return;
    // Gold is compared with the wallet data already at hand, so a shortage is reported without
    // starting a purchase.
    if (!Services::Get<CurrencyService>()->data->HasGold(context->Cart.TotalGoldPrice())) {
        UI().Open<NotEnoughDialog>(NotEnoughDialog::gold);
        co_return;
    }
    buyButton->interactable = false;
    const bool bought = co_await context->BuyAndSaveStorage();
    // The wallet is read again after a failure as well as a success, and before the hub opens.
    co_await Services::Get<CurrencyService>()->Get();
    if (bought) {
        Close();
        co_return OpenHub(*context);
    }
    buyButton->interactable = true;
    ShowErrorPopUp("Somethings gone wrong ! Purchase is not completed!");
}

void UIGarageShopCartDialog::ExitToGarageWithoutBuy() {
    // Nothing is bought or saved on this way out, and the hub builds the garage from what the
    // server holds.
    const auto context = ctx;
    Close();
    OpenHub(*context);
}

void UIGarageShopCartDialog::BackButtonActions() {
    const auto context = ctx;
    Close();
    // The editor gets the same context back, so the cart and the edits are still there to go on
    // with.
    UI().Open<GarageEditDialog>(context);
}

} // namespace game
