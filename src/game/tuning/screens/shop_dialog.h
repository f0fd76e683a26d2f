#pragma once

#include "game/tuning/screens/base_tuning_dialog.h"
#include "game/ui/kit/item_template.h"
#include "game/ui/theme/icons.h"

namespace game {

class Currency;

/// The server's side of the cart: its prices, and the purchase that quotes its signature.
class ShopController final : public Object {
public:
    ShopController(TuningShopManager& shop, std::shared_ptr<Currency> currency,
                   std::shared_ptr<VehicleData> vehicleData);

    /// Forgets the cart priced before, so that nothing can be bought until the new one is in: a line reverted
    /// meanwhile would be paid for otherwise. None when the server could not be asked.
    Task<std::optional<TuningShopCart>> CalculateShopCart();
    int CalculateGoldCost() const { return pricedCart ? pricedCart->TotalGoldPrice() : 0; }
    int CalculateMoneyCost() const { return pricedCart ? pricedCart->TotalMoneyPrice() : 0; }
    bool IsEnoughGoldToBuy() const;
    bool IsEnoughMoneyToBuy() const;
    bool IsPriced() const { return pricedCart && pricedCart->totalPrice; }
    /// Needs a priced cart. Whatever answer comes, the priced cart is used up.
    Task<bool> BuyAndApplyTuning();

    const std::optional<TuningShopCart>& PricedCart() const { return pricedCart; }

private:
    TuningShopManager& shop;
    std::shared_ptr<Currency> currency;
    std::shared_ptr<VehicleData> vehicleData;
    VIN vin;
    std::optional<TuningShopCart> pricedCart;
};

/// One line of the cart.
class ShopItemView final : public Component {
public:
    static void Layout(ShopItemView& row);

    /// A line that is locked has no way back.
    void Init(const std::string& productName, const Wallet& productPrice, Icon icon, Color iconColor,
              Action onRevertTuningAction, bool lockRevertChanged);
    void RemoveTuning();

    Ref<UiText> NameText;
    Ref<UiText> CosText; ///< the gold, with `goldIcon`; "Free" when the line costs nothing
    Ref<UiImage> img;
    Ref<Node> goldIcon;
    Ref<Node> moneyPrice; ///< shown when the line costs money
    Ref<UiText> moneyText;
    Ref<Node> buttonRevert;

private:
    Action onRevertTuningCallback;
};

/// Where the changes made in the studio are paid for: the server prices each, and the player may take any back.
class ShopDialog final : public BaseTuningDialog {
public:
    void OnOpen();
    void BackButtonActions() override;

    Task<> SpawnShopContent();
    /// Once, however often it is pressed, and only once the cart has been priced.
    Task<> Buy();
    /// Leaves without buying: the car goes back to what it was.
    void GoToGarage();

    ItemTemplate<ShopItemView> shopItemViewTemplate;
    Ref<Node> content;
    Ref<UiText> totalCostText;
    Ref<UiText> totalCostMoneyText;
    Ref<Node> shopCartContentCanvasGroup;
    Ref<Node> loadingShopCartCanvasGroup;
    Ref<engine::Button> buyButton;
    Ref<UiRect> panel;

private:
    void ShowTotalCost(const Wallet& totalPrice);
    void ShowShopCartHideLoading(bool ready);
    void Revert(const TuningProductPrice& line);
    void Reopen();

    std::shared_ptr<ShopController> shop;
    bool buying = false;
};

} // namespace game
