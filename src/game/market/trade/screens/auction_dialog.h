#pragma once

#include "game/market/records/lot_display.h"
#include "game/market/trade/screens/trade_view_widget.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/dialogs/ui_base_widget.h"
#include "game/ui/kit/item_template.h"
#include "game/ui/lists/ui_items_pool.h"

namespace game {

class UITradeStatusBadges;
class UITradeStatusReasonView;

/// The search of the all-lots list, written as the player types.
class UITradeFilterWidget final : public UIBaseWidget {
public:
    static void Layout(UITradeFilterWidget& widget);

    using UIBaseWidget::Init;
    void Init(Action onFilterButtonPressed, std::shared_ptr<TradeFilter> filter);
    void SetValueFromFilter(const TradeFilter& shown);
    void OnUIDInput(const std::string& text);
    void OnMinPriceInput(const std::string& text);
    void OnMaxPriceInput(const std::string& text);
    void OnVehicleTypeInput(const std::string& text);
    void Filter();
    void SetInteractable(bool interactable) const;

    Ref<engine::TextField> uidInput;
    Ref<engine::TextField> minPriceInput;
    Ref<engine::TextField> maxPriceInput;
    Ref<engine::TextField> typeInput;
    Ref<Button> filterTradesButton;

private:
    std::shared_ptr<TradeFilter> filter = std::make_shared<TradeFilter>();
    Action OnFilterButtonPressed;
};

/// What a row of the list hands back to the browser.
struct LotRowActions {
    Callback<std::string> onSelect;
    LotClaim onReturnOffer;
    Callback<std::string> onAddToWishList;
    Callback<std::string> onDeleteFromWishList;
    LotClaim onTakeVehicle;
    LotClaim onTakeGold;
};

/// One lot of a list: its car, price, bids, time left, the player's marks, and the claims it allows. A row that the
/// list hands to another lot drops the icon that was still coming for the one before.
class UITradeLotItem final : public Component {
public:
    static void Layout(UITradeLotItem& item);

    void Init(const TradeLot& trade, UITimeoutViewHelper& timeoutHelper, const LotRowActions& actions,
              bool isWishListed);
    void Select() const;
    void ReturnOffer();
    void TakeVehicle();
    void TakeGold();
    void AddFavorite();
    void DelFavorite();

    const std::string& TradeID() const { return tradeID; }
    /// The seller as players know them; nothing while that is not known.
    void ShowSeller(const std::string& nick) const;

    Ref<UiImage> vehicleIcon;
    Ref<Node> vehicleIconPlaceholderLayout;
    Ref<UiText> vinText;
    Ref<UiText> vehicleNameText;
    Ref<UiText> priceText;
    Ref<UiText> offersCountText;
    Ref<UiText> vehicleTypeText;
    Ref<UiText> uidText;
    Ref<Node> sellerPanel;
    Ref<UiText> sellerNameText;
    Ref<UiText> tradeIDText;
    Ref<UiText> timeoutText;
    Ref<UiText> currentBidMinBidText;
    Ref<UiText> buyNowPrice;
    Ref<Node> buyNowLayout;
    Ref<Node> returnOfferLayout;
    Ref<Node> takeVehicleLayout;
    Ref<Node> takeGoldLayout;
    Ref<UITradeStatusReasonView> completeReasonPanel;
    Ref<UITradeStatusBadges> badgesPanel;
    Ref<Node> timePanel;
    Ref<Node> addFavoriteButton;
    Ref<Node> delFavoriteButton;
    Ref<Node> FavoriteOutline;

private:
    Task<> ShowIcon(VIN vin, DateTime cacheAfter, int fill);
    Task<> Claim(LotClaim claim, std::vector<Ref<Node>> buttons);
    void ShowFavorite(bool favorite) const;

    std::string tradeID;
    LotRowActions actions;
    int fills = 0;
};

/// A list of lots, with a note when there is none. All its countdowns run from one helper.
class UITradeLotListView final : public UIBaseWidget {
public:
    static void Layout(UITradeLotListView& view);

    using UIBaseWidget::Init;
    /// `isInWishListed` is asked once for each lot, as the list fills.
    void Init(const TradeLotList& lotsList, const LotRowActions& actions,
              const std::function<bool(const std::string&)>& isInWishListed);

    Ref<Node> contentListParent;
    Ref<Node> notingFoundMsg;
    ItemTemplate<UITradeLotItem> lotItemTemplate = &UITradeLotItem::Layout;

private:
    void Update() override { timeoutViewHelper.Refresh(); }
    /// The sellers' names for the rows of one fill, in one request.
    Task<> ShowSellers(std::vector<UID> sellers, std::vector<Ref<UITradeLotItem>> rows, int fill);

    UITimeoutViewHelper timeoutViewHelper;
    std::optional<UIItemsPool<UITradeLotItem>> itemsPool;
    int fills = 0;
};

/// The players' car market: lists of lots by search, the player's own lots and bids, favourites, followed sellers
/// and what waits to be collected, and one lot at a time in the lot view.
///
/// The favourites are saved when it goes. Its lists are not reloaded after a claim: the lot view is, and the row
/// shows what was taken.
class AuctionDialog final : public BaseDialogWithGameContext {
public:
    void OnOpen();
    /// Shows that lot at once.
    void OnOpen(TradeLot lot);
    void OnOpen(std::string tradeID);
    void BackButtonActions() override;
    /// Closes the market for the garage, also when the screen that opened it does not come back by itself.
    void LeaveToGarage();

    // The lists
    void SelectTab(int index);
    void SearchTrades();
    void OpenMyTradesTab();
    void OpenAllMyOffer();
    void OpenFavoritenTab();
    void OpenFollowersTab();
    void OpenMyPendingTrades();
    Task<> RetrieveAllGoldFromOffers();

    // What the rows and the lot view call
    void ShowTradeLotInfo(const std::string& tradeID);
    Task<bool> OnTakeVehicle(std::string tid);
    Task<bool> OnTakeGold(std::string tid);
    Task<bool> OnReturnOfferCallback(std::string tid);

    void ShowTrade(TradeLot lot);
    void ShowTrade(std::string tradeID);

    Ref<Node> lotsViewWidget;
    Ref<UITradeLotListView> lotListViewWidget;
    Ref<UITradeViewWidget> tradeViewWidget;
    Ref<UITradeFilterWidget> filterWidget;
    Ref<Node> filterPanel;
    Ref<Node> returnAllOffersButton;

private:
    void OnEnableDialog() override;
    void OnDisableDialog() override;
    void OnDialogClose() override;
    void Begin();
    /// Each load shows its list unless a later one has been started meanwhile.
    Task<> ShowList(Task<TradeLotList> load, bool sortNewestFirst = false, bool ownBids = false);
    Task<> ShowList(Task<std::optional<TradeLotList>> load, bool sortNewestFirst = false, bool ownBids = false);
    void Display(TradeLotList list);
    LotRowActions RowActions();
    void HideLotView();

    std::optional<TradeLotList> tradeLotList;
    std::shared_ptr<TradeFilter> searchFilter = std::make_shared<TradeFilter>();
    TradeLotList toRetrieveList;
    int lists = 0;
    bool lotShown = false; ///< the lot view, rather than the lists
    int shownTab = 0;      ///< as `SelectTab` counts
};

} // namespace game
