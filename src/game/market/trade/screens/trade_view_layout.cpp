/*
 * Builds the page of a single lot and the view that shows its car in 3D, along with the small
 * date, badge and outcome rows. The page holds the controls for open, sold, unsold and cancelled
 * lots side by side, and ViewTradeData later switches on those that fit the lot. Buttons are tied
 * straight to the view's methods, and nested widgets bring their own Layout. A node that drawing
 * code switches must be put into its field here with Into, or that code has nothing to act on.
 */
#include "game/market/trade/screens/trade_bid_widgets.h"
#include "game/market/trade/screens/trade_view_vehicle_widget.h"
#include "game/market/trade/screens/trade_view_widget.h"
#include "game/ui/widgets/player_panels.h"
#include "game/social/profiles/screens/social_profile_dialog.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

constexpr float iconWidth = kit::size::tile;
// The picture box is five parts wide to three high.
constexpr float iconHeight = kit::size::tile * 0.6f;

} // namespace

void UITradeInfoView::Layout(UITradeInfoView& view) {
    using namespace kit;
    Build(view, Row({Caption().Muted().OneLine().Into(view.tradeCreationTime),
                     Caption().Muted().OneLine().Into(view.tradeEndTime)}).Gap(space::loose));
}

void UITradeStatusBadges::Layout(UITradeStatusBadges& badges) {
    using namespace kit;
    // The badges are switched one by one and may show together, for example when the highest
    // bidder is also the buyer. The panel around them is a field too, so the row can vanish when
    // none applies.
    Build(badges, Row({
        Badge("Your lot", color::muted).Into(badges.badgeYourTrade),
        Badge("Highest bid", color::success).Into(badges.badgeHighestBid),
        Badge("Yours", color::accent).Into(badges.badgeYouAreBuyer),
    }).Gap(space::tight).Into(badges.badgeStatusesPanel));
}

void UITradeStatusReasonView::Layout(UITradeStatusReasonView& view) {
    using namespace kit;
    // These are alternatives: Show lights the one that matches the reason and hides the panel
    // while the lot has no outcome.
    Build(view, Row({
        Badge("Sold", color::accent).Into(view.soldReason),
        Badge("Not sold", color::muted).Into(view.notSoldReason),
        Badge("Cancelled", color::danger).Into(view.canceledReason),
    }).Into(view.StatusReasonPanel));
}

void UITradeViewWidget::Layout(UITradeViewWidget& widget) {
    using namespace kit;
    using View = UITradeViewWidget;
    // ColorOf looks a status up in this table when a lot is drawn, so it is filled before the
    // first drawing. A status without an entry is drawn in grey, so a new status needs a line here
    // to get its own colour.
    widget.ColorOfStatuses = {{color::success, TradeStatus::Open},
                              {color::accent, TradeStatus::Closed},
                              {color::danger, TradeStatus::Cancelled}};
    // The whole page sits in window, which LoadAndShowVehicle switches off while the car is shown
    // in 3D and ShowDetailedWidget switches on again. The icon and its placeholder share one box
    // in a Stack, so swapping them does not move the text beside them. The step bid, typed offer
    // and instant purchase are inside tradeOpenLayout and disappear with it when bidding ends,
    // whatever their own switches say. The claim and cancel buttons are outside it, because claims
    // come after that point, and each has its own switch. The 3D button has none and stays for
    // every lot.
    Build(widget, Panel({
        Row({
            Stack({
                Symbol(Icon::DirectionsCar, size::largeIcon).Muted().Into(widget.vehicleIconPlaceholder),
                Picture().Into(widget.vehicleIcon),
            }).Size(iconWidth, iconHeight),
            Column({
                Heading().Literal().OneLine().Into(widget.vehicleName),
                Caption().Into(widget.vehicleBaseName),
                Caption().Into(widget.vehicleYearText),
                Row({Badge("", color::muted).Named("Type").Into(widget.vehicleTypeText)}),
            }).Gap(space::none).Grow(),
            Column({
                Row({Swatch().Size(space::tight, size::icon).Into(widget.statusColorOfTrade),
                     Label().OneLine().Into(widget.statusText)}),
                Row({Caption().OneLine().Literal().Into(widget.tradeIDText),
                     IconButton(Icon::ContentCopy, "Copy lot id").Small().Quiet().OnClick(&View::CopyTradeID)}),
                Row({Caption().OneLine().Muted().Into(widget.lastUpdateTimeText),
                     Spinner(size::icon).Inactive().Into(widget.manuallyRefreshTimeProcessingLayout),
                     IconButton(Icon::Refresh, "Refresh lot").Small().Quiet().OnClick(&View::RefreshManually)}),
            }).Gap(space::none).AlignItems(Align::End),
        }).Gap(space::normal),
        Scroll(Row({
            Column({
                Row({
                    Column({Caption("Lowest bid").Muted(), Stat(theme::goldIcon).Named("Lot price").Into(widget.priceText)})
                        .Gap(space::none),
                    Column({Caption("Ends in").Muted(), Figure().OneLine().Into(widget.endTimeText)}).Gap(space::none),
                }).Gap(space::wide),
                Widget(&UITradeInfoView::Layout).Into(widget.tradeInfoView),
                Text("Bids are open until the countdown ends. The highest bid takes the car.")
                    .Into(widget.activeTradeMessage),
                Caption("Nobody has bid yet.").Accent().Into(widget.noBidMessage),
                Text("The seller took this lot off the market.").Into(widget.cancelTradeMessage),
                Text("Time ran out without a bid.").Into(widget.notSoldTradeMessage),
                Row({Symbol(Icon::Verified).Accent(), Text("Sold.").Into(widget.soldTradeMessage),
                     Label().Into(widget.soldPriceText)}).Into(widget.tradeSoldLayout),
                Column({
                    Widget(&UITradeBidWidget::Layout).Into(widget.bidWidget),
                    Widget(&UITradeSendOfferPanel::Layout).Into(widget.sendOfferPanel),
                    Widget(&UITradeBuyNowWidget::Layout).Into(widget.buyNowWidget),
                }).Gap(space::normal).Into(widget.tradeOpenLayout),
                Row({
                    Button("Take the car", Icon::DirectionsCar).Primary().Into(widget.claimVehicleLayout)
                        .OnClick(&View::ClaimVehicleAsBuyer),
                    Button("Take the gold", theme::goldIcon).Primary().Into(widget.claimGoldLayout)
                        .OnClick(&View::ClaimGoldAsSeller),
                    Button("Take my gold back", Icon::Undo).Into(widget.claimBidGoldBackLayout)
                        .OnClick(&View::CollectGold),
                    Button("Cancel the lot", Icon::Cancel).Danger().Into(widget.tradeOwnerLayout)
                        .OnClick(&View::CancelTrade),
                    Button("Take the car back", Icon::Garage).Into(widget.tradeNotSoldLayout)
                        .OnClick(&View::ClaimVehicleAction),
                    Button("See it in 3D", Icon::ViewInAr).OnClick(&View::LoadAndShowVehicle),
                }),
            }).Gap(space::normal).Grow(),
            Column({
                Section("Seller", {Widget(&UIProfileView::Layout).Into(widget.userInfoWidet)}),
                Section("Buyer", {Widget(&UIProfileView::Layout).Into(widget.buyerInfoWidget)}).Into(widget.buyerPanel),
                Section("Bids", {Widget(&UITradeOffersListWidget::Layout).Into(widget.tradeOffersListWidget)}),
            }).Gap(space::normal).Width(size::sidebar),
        }).Gap(space::loose).AlignItems(Align::Start)).Grow(),
    }).Into(widget.window));
}

// This view lies over the 3D scene, so its parts are pinned to corners and leave the middle to the
// car. The spinner takes the centre while the car loads.
void UITradeViewVehicleWidget::Layout(UITradeViewVehicleWidget& widget) {
    using namespace kit;
    using Preview = UITradeViewVehicleWidget;
    // The owners button can be pressed at once, but ShowVehicleInfo ignores it until the car's
    // record has come. The history opens in the opposite corner from the owner's card, so the back
    // button stays in reach.
    Build(widget, Stack({
        Panel({
            Row({
                Picture().Size(size::avatar).Into(widget.avatarImage),
                Column({Label().Literal().OneLine().Into(widget.nicknameText),
                        Caption().Literal().OneLine().Accent().Into(widget.clubText)}).Gap(space::none).Grow(),
            }),
            Button("Back to the lot", Icon::ArrowBack).Focused().OnClick(&Preview::Back),
            Button("Previous owners", Icon::History).OnClick(&Preview::ShowVehicleInfo),
        }).Width(size::sidebar).At(Anchor::TopLeft),
        Widget(&UIVehicleOwnersHistoryWidget::Layout).Into(widget.ownersHistoryWidget).At(Anchor::TopRight),
        Spinner().Into(widget.loadingPanel).At(Anchor::Center),
    }));
}

} // namespace game
