/*
 * Runs the shop screen, where tuning changes are priced by the server, taken back or paid for.
 * OnOpen makes a ShopController and fills the cart, then SpawnShopContent asks for prices and
 * builds a row for each priced line. Taking a line back prices the whole cart again, and Buy sends
 * the signature that came with the latest prices. Since the requests are coroutines, the screen
 * can change while one waits: the shop pointer, the buying flag and the controller's pricedCart
 * keep late replies and repeated presses from acting on the wrong cart.
 */
#include "game/tuning/screens/shop_dialog.h"

#include "engine/base/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/api/prices/price_service.h"
#include "game/api/vehicles/vehicle_service.h"
#include "game/api/wallet/currency_service.h"
#include "game/tuning/screens/tuning_dialog.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/pop_ups/message_dialogs.h"
#include "game/ui/pop_ups/not_enough_dialog.h"
#include "game/ui/theme/theme.h"

namespace game {

// The vin is read through this->vehicleData because the parameter of that name has already been
// moved from. This relies on vehicleData being declared before vin in the class.
ShopController::ShopController(TuningShopManager& shop, std::shared_ptr<Currency> currency,
                               std::shared_ptr<VehicleData> vehicleData)
    : shop(shop), currency(std::move(currency)), vehicleData(std::move(vehicleData)), vin(this->vehicleData->vin) {}

Task<std::optional<TuningShopCart>> ShopController::CalculateShopCart() {
    pricedCart.reset();
    pricedCart = co_await Services::Get<PriceService>()->CalculateShopCart(vin, shop.CollectShopCart());
    co_return pricedCart;
}

// An unpriced cart costs 0 here, so the answer means something only after IsPriced has been
// checked, as Buy does.
bool ShopController::IsEnoughGoldToBuy() const {
    return currency->HasGold(CalculateGoldCost());
}

bool ShopController::IsEnoughMoneyToBuy() const {
    return currency->HasMoney(CalculateMoneyCost());
}

Task<bool> ShopController::BuyAndApplyTuning() {
    // The exchange empties pricedCart before the request starts, so one signature cannot be sent
    // twice. Without a priced cart, value() throws.
    const std::string sign = std::exchange(pricedCart, std::nullopt).value().sign;
    co_return co_await Services::Get<VehicleService>()->BuyAndApplyVehicleTuning(*vehicleData, sign);
}

void ShopItemView::Init(const std::string& productName, const Wallet& productPrice, Icon icon, Color iconColor,
                        Action onRevertTuningAction, bool lockRevertChanged) {
    onRevertTuningCallback = std::move(onRevertTuningAction);
    NameText->SetText(productName);
    img->sprite = theme::SpriteOf(icon);
    img->color = iconColor;
    buttonRevert->SetActive(!lockRevertChanged);
    // A line may cost gold, money or both; only one that costs neither is free.
    const bool gold = productPrice.Gold() > 0;
    const bool money = productPrice.Money() > 0;
    goldIcon->SetActive(gold);
    // A line of 0 gold and 500 money hides this text and shows the money alone; 5 gold and 0 money
    // does the reverse; 0 and 0 shows "Free" without the gold icon.
    CosText->GetNode().SetActive(gold || !money);
    CosText->SetText(gold ? Formatters::FormatGold(productPrice.Gold()) : "Free");
    moneyPrice->SetActive(money);
    moneyText->SetText(Formatters::FormatMoney(productPrice.Money()));
}

void ShopItemView::RemoveTuning() {
    if (onRevertTuningCallback)
        onRevertTuningCallback();
}

void ShopDialog::OnOpen() {
    // Hiding the content first also matters to SpawnShopContent, which keeps the panel's height
    // only if the content is visible: a fresh opening starts from 0, a put-back does not.
    ShowShopCartHideLoading(false);
    shop = std::make_shared<ShopController>(ctx->Shop, Services::Get<CurrencyService>()->data, ctx->CurrentVehicleData);
    buying = false;
    // Must come before SpawnShopContent, which has the controller collect this cart for pricing.
    ctx->FillShopCart();
    SpawnShopContent();
}

Task<> ShopDialog::SpawnShopContent() {
    // The copy keeps the controller alive across the wait, and it lets the reply be compared with
    // shop, which OnOpen replaces.
    const auto controller = shop;
    // After a put-back the panel keeps its height until the new prices are in, so that the buttons do not move
    // from under the pointer meanwhile.
    panel->EditHints().minSize.y = shopCartContentCanvasGroup->IsActive() ? panel->Size().y : 0;
    content->DestroyChildren();
    ShowShopCartHideLoading(false);
    ShowTotalCost({});
    const std::optional<TuningShopCart> priced = co_await controller->CalculateShopCart();
    // A reply for a cart that has been reverted or re-priced since is not this screen's any more.
    if (controller != shop || !priced || !priced->products)
        co_return;
    const auto& local = ctx->Shop.Cart();
    const auto& lines = *priced->products;
    if (lines.empty())
        co_return BackButtonActions();
    // Local and priced lines are paired by position, so the server's order has to match the
    // cart's. Title and price come from the reply; icon, colour and lock come from the local line.
    // With 3 local lines and 2 priced ones, 2 rows are made.
    for (size_t i = 0; i < local.size() && i < lines.size(); ++i) {
        const TuningProductPrice& line = local[i];
        ShopItemView& row = shopItemViewTemplate.Create(*content);
        // The lambda holds its own copy of the line, because the reference points into the cart,
        // which may change before the click.
        row.Init(lines[i].productTitle, lines[i].price, theme::IconNamed(line.icon).value_or(Icon::Tune),
                 line.iconColor, Bind(this, [this, line] { Revert(line); }), line.lockRevertChanged);
    }
    LogInfo("Total Tuning Cost: Gold {0}, Money {1}", controller->CalculateGoldCost(),
            controller->CalculateMoneyCost());
    // Without a total the screen shows zeros, and IsPriced stays false, so Buy returns at once.
    ShowTotalCost(priced->totalPrice.value_or(Wallet()));
    panel->EditHints().minSize.y = 0;
    ShowShopCartHideLoading(true);
    // The button was out of use while the prices were asked for, and the focus went elsewhere meanwhile.
    buyButton->Select();
}

void ShopDialog::Revert(const TuningProductPrice& line) {
    ctx->RemoveTuning(line);
    // Once no change is left there is nothing to price, so the screen closes instead of asking the
    // server.
    if (!ctx->IsVehicleDirty())
        return BackButtonActions();
    SpawnShopContent();
}

void ShopDialog::ShowTotalCost(const Wallet& totalPrice) {
    totalCostText->SetText(Formatters::FormatGold(totalPrice.Gold()));
    totalCostMoneyText->SetText(Formatters::FormatMoney(totalPrice.Money()));
}

void ShopDialog::ShowShopCartHideLoading(bool ready) {
    shopCartContentCanvasGroup->SetActive(ready);
    loadingShopCartCanvasGroup->SetActive(!ready);
    buyButton->interactable = ready;
}

Task<> ShopDialog::Buy() {
    const auto controller = shop;
    if (buying || !controller->IsPriced())
        co_return;
    if (!controller->IsEnoughGoldToBuy() || !controller->IsEnoughMoneyToBuy()) {
        // Gold is judged first. If the cart costs 10 gold and 500 money and the player has 4 and
        // 100, the gold window opens; money is named only when the gold suffices.
        const bool moneyIsShort = controller->IsEnoughGoldToBuy();
        UI().Open<NotEnoughDialog>(moneyIsShort ? NotEnoughDialog::money : NotEnoughDialog::gold);
        co_return;
    }
    // Set before the first wait, so a second press finds it and returns.
    buying = true;
    buyButton->interactable = false;
    const bool bought = co_await controller->BuyAndApplyTuning();
    // The wallet is fetched again whatever the outcome, before the screen is left or the error
    // shown.
    co_await Services::Get<CurrencyService>()->Get();
    if (bought)
        co_return ctx->GoToGarage();
    buying = false;
    // The failed purchase has used up the priced cart, so closing the message reopens the shop
    // with a new controller and fresh prices.
    UI().Open<SuccessOrErrorDialog>(WhenClosed(Bind(this, &ShopDialog::Reopen)), "Something went wrong...", false);
}

void ShopDialog::Reopen() {
    // The shop may have been closed by the time the message is.
    if (IsOpened())
        OnOpen();
}

void ShopDialog::GoToGarage() {
    Close();
    ctx->GoToGarage();
}

void ShopDialog::BackButtonActions() {
    BackToTuning();
}

} // namespace game
