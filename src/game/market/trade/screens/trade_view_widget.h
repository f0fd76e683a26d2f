#pragma once

#include "game/core/profiles/profiles.h"
#include "game/market/records/lot_display.h"
#include "game/market/trade/trade_service.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/dialogs/ui_base_widget.h"
#include "game/ui/widgets/ui_timeout_view_helper.h"

namespace game {

class UIProfileView;
class UITradeBidWidget;
class UITradeBuyNowWidget;
class UITradeOffersListWidget;
class UITradeSendOfferPanel;
class UITradeViewVehicleWidget;

/// A claim that the market browser makes for a lot: the car, the gold of a sale, or the gold of a bid. True when the
/// server gave what was claimed.
using LotClaim = std::function<Task<bool>(std::string tradeID)>;

/// When a lot opened and when it ends.
class UITradeInfoView final : public Component {
public:
    static void Layout(UITradeInfoView& view);

    void Init(const TradeLot& trade) const;

    Ref<UiText> tradeCreationTime;
    Ref<UiText> tradeEndTime;
};

/// The marks of a lot row: the player's own lot, the player's bid on top, the player bought it.
class UITradeStatusBadges final : public Component {
public:
    static void Layout(UITradeStatusBadges& badges);

    void Show(bool isHighestBid, bool isBuyer, bool isTradeOwner) const;
    void Hide() const { badgeStatusesPanel->SetActive(false); }

    Ref<Node> badgeStatusesPanel;
    Ref<Node> badgeYourTrade;
    Ref<Node> badgeHighestBid;
    Ref<Node> badgeYouAreBuyer;
};

/// Why a lot ended: sold, not sold, or cancelled.
class UITradeStatusReasonView final : public Component {
public:
    static void Layout(UITradeStatusReasonView& view);

    void Show(bool isStatusCompleted, CompletedReason reason) const;
    void Hide() const { StatusReasonPanel->SetActive(false); }

    Ref<Node> StatusReasonPanel;
    Ref<Node> soldReason;
    Ref<Node> notSoldReason;
    Ref<Node> canceledReason;
};

/// One lot of the market: its car, prices and times, seller and buyer, bids, and whatever the player may do with it.
/// The market browser holds it and hands it a lot, or a lot id to load.
///
/// Replies are tied to the filling that asked for them: a card, an icon or a lot that comes back after another lot
/// was shown is dropped. After a claim the lot is loaded again once the claim has been answered.
class UITradeViewWidget final : public UIBaseWidget {
public:
    static void Layout(UITradeViewWidget& widget);

    using UIBaseWidget::Init;
    void Init(std::shared_ptr<GameContext> gameContext, TradeLot trade, LotClaim onTakeVehicle, LotClaim onTakeGold,
              LotClaim onReturnOfferCallback);
    void Init(std::shared_ptr<GameContext> gameContext, std::string tradeID, LotClaim onTakeVehicle,
              LotClaim onTakeGold, LotClaim onReturnOfferCallback);
    /// True when the car's preview took the key.
    bool BackButtonActions();

    // The buttons
    void CancelTrade();
    Task<> ClaimVehicleAction();
    void ClaimVehicleAsBuyer() { Claim(OnClainVehicle); }
    void ClaimGoldAsSeller() { Claim(OnClaimGold); }
    void CollectGold() { Claim(OnReturnBid); }
    Task<> RefreshManually();
    void CopyTradeID() const;
    void LoadAndShowVehicle();
    void ShowDetailedWidget();

    // What the hosted widgets call
    void OnBidClick(int price);
    void SendBids(const TradeOfferAction& offer) { SendOffer(offer); }
    void OnBuyNowClick();

    const TradeLot& CurrentTrade() const { return currentTrade; }

    Ref<Node> window;
    Ref<UiText> tradeIDText;
    Ref<UiImage> vehicleIcon;
    Ref<Node> vehicleIconPlaceholder;
    Ref<UiText> vehicleName;
    Ref<UiText> vehicleBaseName;
    Ref<UiText> vehicleYearText;
    Ref<UiText> vehicleTypeText;
    Ref<UiText> endTimeText;
    Ref<UiText> priceText;
    Ref<UiImage> statusColorOfTrade;
    Ref<UiText> statusText;
    Ref<UiText> soldPriceText;
    Ref<UiText> lastUpdateTimeText;
    Ref<UITradeInfoView> tradeInfoView;
    Ref<Node> manuallyRefreshTimeProcessingLayout;
    Ref<Node> tradeOpenLayout;
    Ref<Node> tradeSoldLayout;
    Ref<Node> claimVehicleLayout;
    Ref<Node> claimBidGoldBackLayout;
    Ref<Node> tradeOwnerLayout;
    Ref<Node> claimGoldLayout;
    Ref<Node> tradeNotSoldLayout;
    Ref<Node> buyerPanel;
    Ref<UIProfileView> userInfoWidet;
    Ref<UIProfileView> buyerInfoWidget;
    Ref<UITradeViewVehicleWidget> viewVehicleWidget;
    Ref<UITradeOffersListWidget> tradeOffersListWidget;
    Ref<UITradeSendOfferPanel> sendOfferPanel;
    Ref<UITradeBuyNowWidget> buyNowWidget;
    Ref<UITradeBidWidget> bidWidget;
    Ref<Node> activeTradeMessage;
    Ref<Node> cancelTradeMessage;
    Ref<Node> notSoldTradeMessage;
    Ref<Node> soldTradeMessage;
    Ref<Node> noBidMessage;

    struct ColorOfStatus {
        Color color;
        TradeStatus status;
    };
    std::vector<ColorOfStatus> ColorOfStatuses;
    TimeSpan manuallyRefreshTime = std::chrono::seconds(2);
    /// How often the seller's own open lot is loaded again, to show the bids and the sale that others make.
    static constexpr double sellerRefreshSeconds = 2;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Counts down, and draws the lot again when its time runs out, since that changes what may be done with it.
    void Update() override;

    void Begin(std::shared_ptr<GameContext> gameContext, LotClaim onTakeVehicle, LotClaim onTakeGold,
               LotClaim onReturnOfferCallback);
    Task<> Load(std::string tradeID);
    /// The seller's own open lot, again; the wallet too once it has ended, since a sale pays the seller.
    Task<> LookAgain();
    void ViewTradeData(const TradeLot& trade);
    Task<> ShowSeller(UID seller, int fill);
    Task<> ShowBuyer(UID buyer, int fill);
    Task<> ShowIcon(VIN vin, DateTime cacheAfter, int fill);
    Task<> SendOffer(TradeOfferAction offer);
    Task<> BuyNow();
    Task<> Cancel();
    Task<> Claim(LotClaim claim);
    void OpenProfile(std::shared_ptr<SocialProfile> profile) const;
    /// After gold has moved, so that the wallet on the screen says what is left.
    void RefreshWallet() const;
    Color ColorOf(TradeStatus status) const;

    UITimeoutViewHelper timeoutViewHelper;
    std::shared_ptr<GameContext> ctx;
    TradeLot currentTrade;
    UID currentUID;
    UID shownSeller;
    DateTime lastUpdateTime;
    std::shared_ptr<TradeOfferAction> newOffer = std::make_shared<TradeOfferAction>();
    bool isBidAsyncRunning = false;
    bool isManuallyRefreshTimeout = false;
    bool drawnActive = false;
    bool lookingAgain = false;
    double lastLookAt = 0; ///< unscaled seconds
    int fills = 0;         ///< each drawing of a lot
    int loads = 0;         ///< each load of a lot by id
    LotClaim OnClainVehicle;
    LotClaim OnClaimGold;
    LotClaim OnReturnBid;
};

} // namespace game
