#pragma once

#include "game/core/profiles/profiles.h"
#include "game/market/records/lot_rules.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/dialogs/ui_base_widget.h"
#include "game/ui/kit/item_template.h"
#include "game/ui/lists/ui_items_pool.h"

namespace game {

class UIProfileView;

/// The arithmetic of a stepped bid: it never goes below the least the player may bid, nor above their gold.
struct BidSteps {
    int initial = 0; ///< the least it may be: the lot's lowest bid at first, then the player's last bid
    int bid = 0;
    int gold = 0;

    void Add(int step) { bid = std::max(initial, std::min(bid + step, std::max(gold, initial))); }
    void Reset() { bid = initial; }
    /// Only a bid above the least, and one that the player can pay.
    bool CanBid() const { return initial < bid && bid <= gold; }
    bool Affordable() const { return bid <= gold; }
};

/// Raises a bid by 10, 100 or 1000 gold within the player's gold, and bids it.
class UITradeBidWidget final : public UIBaseWidget {
public:
    static void Layout(UITradeBidWidget& widget);

    using UIBaseWidget::Init;
    /// `currentBidValue` is the lowest acceptable bid, which the first step raises.
    void Init(Callback<int> onBidClick, int currentBidValue, int playerCurrentGold);
    void AddBid10() { AddBidValueAndClamp(10); }
    void AddBid100() { AddBidValueAndClamp(100); }
    void AddBid1000() { AddBidValueAndClamp(1000); }
    void AddBidValueAndClamp(int step);
    void ResetBidToInitial();
    /// The bid made becomes the least for the next one.
    void MakeBid();

    int CurrentUsersBidValue() const { return steps.bid; }

    Ref<UiText> usersCurrentBidText;
    Ref<Button> makeBidButton;
    Ref<Node> stepButtons;
    Ref<Node> notEnouthGold;

private:
    void RenderUI();

    BidSteps steps;
    Callback<int> onBidClick;
};

/// The price at which the lot can be had at once, and the button that buys it.
class UITradeBuyNowWidget final : public UIBaseWidget {
public:
    static void Layout(UITradeBuyNowWidget& widget);

    using UIBaseWidget::Init;
    /// A price of 0 hides it.
    void Init(Action onBuyNowClick, int buyNowPrice, bool isInteractable);
    void BuyNow() const;

    Ref<UiText> buyNowPriceText;
    Ref<Button> buyNowButton;

private:
    Action onBuyNowClick;
};

/// A bid typed in whole, for a player with a keyboard.
class UITradeSendOfferPanel final : public UIBaseWidget {
public:
    static void Layout(UITradeSendOfferPanel& panel);

    using UIBaseWidget::Init;
    /// The panel fills the price of `offerAction`, which the lot view keeps, and hands it back on sending.
    void Init(Callback<const TradeOfferAction&> sendOfferButtonPressed, std::shared_ptr<TradeOfferAction> offerAction,
              TradeStatus status, int minPrice, bool isOfferSenden, bool isTradeOwner);
    void OnValidateInputPrice(const std::string& text);
    void SendOffer();
    void OnOfferSended(bool isSuccess);
    void UnlockSendOffer() const;
    /// The offer is above the least and names a car and a bidder.
    bool IsOfferDataValid() const;

    Ref<engine::TextField> offerPriceInpput;
    Ref<Button> sendOfferButton;
    Ref<Node> offerSendedMSG;
    Ref<Node> tradeIsClosedMSG;

private:
    int minPrice = 0;
    std::shared_ptr<TradeOfferAction> newOffer = std::make_shared<TradeOfferAction>();
    Callback<const TradeOfferAction&> sendOfferButtonPressed;
};

/// One bid: who made it, when, and how much.
class UITradeOfferItem final : public Component {
public:
    static void Layout(UITradeOfferItem& item);

    /// The bid shows at once; its bidder when the profile has come.
    void Init(int price, DateTime time);
    void ShowBidder(const SocialProfile& userModel) const;
    void MarkAsHighestBid(bool highest) const;

    Ref<UIProfileView> profileView;
    Ref<UiText> priceText;
    Ref<UiText> bidTimeText;
    Ref<Node> highestBidEffect;

private:
    void OnEnable() override;
};

/// The bids of a lot, the highest first. Each row fills in when its bidder's profile comes; a profile that comes
/// after the list was filled again is dropped.
class UITradeOffersListWidget final : public UIBaseWidget {
public:
    static void Layout(UITradeOffersListWidget& widget);

    using UIBaseWidget::Init;
    void InitAsync(const TradeLot& trade);

    Ref<Node> contentListParent;
    Ref<Node> emptyText;
    ItemTemplate<UITradeOfferItem> itemTemplate = &UITradeOfferItem::Layout;

private:
    Task<> FillRow(Ref<UITradeOfferItem> row, TradeOffer offer, int fill);

    std::optional<UIItemsPool<UITradeOfferItem>> itemsPool;
    int fills = 0;
};

} // namespace game
